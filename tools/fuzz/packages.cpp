// The input's lines are a package's stored lists: its counters, its order and what is in use.
// Whatever they hold, each tab must load in a state from which everything can be unlocked.

#include "cosmetics/packages/data/packages_data.h"
#include "engine/core/device.h"
#include "engine/core/per_run.h"
#include "engine/math/random.h"
#include "fuzz/fuzz.h"

namespace tessory {
namespace {

struct ShippedTabs {
  std::vector<PackagesData> all{PackagesThemesData(), PackagesBlocksData(),
                                PackagesCollectionData(), PackagesEffectsData()};
};

void CheckListsAgree(const PackageData& package) {
  int unlocked = 0;
  for (int index = 0; index < package.ItemCount(); ++index) {
    unlocked += package.IsUnlocked2(index);
    FUZZ_CHECK(package.IsUnlocked2(index) == package.IsUnlocked(package.PositionOf(index)));
    FUZZ_CHECK(package.IsUnlocked2(index) || !package.IsUsingItem2(index));
    FUZZ_CHECK(package.GetUnlockState(index) >= 0);
  }
  FUZZ_CHECK(package.UnlockedCount() == unlocked);
  FUZZ_CHECK(package.GetCurrentPrice() >= 0);
}

void UnlockOneMore(PackageData& package) {
  if (package.IsUnlockedAll()) return;
  const int index = package.DrawLockedItem(package.ItemCount(), Rng());
  const bool byVideos = package.packageBlockTypes[index] == PackageBlockType::Video;
  byVideos ? package.AddVideoCount(index) : package.Unlock(index);
}

}  // namespace

void Fuzz(std::string_view input) {
  for (PackagesData tab : PerRun<ShippedTabs>().all) {
    PackageData& package = tab.packageDatas.front();
    std::string_view lines = input;
    for (const char* suffix : {"", "_unlocked_items", "_using_block"}) {
      Prefs().SetString(package.prefsKeyPath + suffix, TakeLine(lines));
    }
    tab.LoadPackageData();
    tab.UpdateCurrentSkin();
    CheckListsAgree(package);
    FUZZ_CHECK(tab.usesEveryUnlockedItem || package.UnlockedCount() == 0 ||
               package.IsUnlocked2(package.GetUsingItem()));
    UnlockOneMore(package);
    CheckListsAgree(package);
  }
}

}  // namespace tessory
