/*
 * Manages the packages of one tab as a sequence: counts progress across them, finds the one to
 * work on, and brings stored progress in line with the tables. LoadPackageData works on each
 * package in place, so it belongs after the defaults are built.
 */
#include "cosmetics/packages/data/packages_data.h"

#include <algorithm>

#include "engine/core/device.h"
#include "platform/log.h"

namespace tessory {
namespace {

std::string ClickedTabKey(int tab) { return fmt::format("PACKAGE_CLICKED_TAB_{}", tab); }

// One stored list may have outlived the other: only what is unlocked can be in use, and a lost
// choice falls back to the first item.
void ReconcileUse(PackageData& package, bool usesEveryUnlockedItem) {
  for (int index = 0; index < package.ItemCount(); ++index) {
    package.usingBlocks.list[index] =
        package.IsUnlocked2(index) && (usesEveryUnlockedItem || package.IsUsingItem2(index));
  }
  // If items 2 and 3 are both flagged, item 2 alone stays in use. If none is, GetUsingItem gives 0
  // and the first item is chosen.
  if (!usesEveryUnlockedItem) package.UseItemOnly(package.PositionOf(package.GetUsingItem()));
}

}  // namespace

PackageData* PackagesData::GetPackageData(int idx) {
  return idx >= 0 && idx < Count() ? &packageDatas[idx] : nullptr;
}

int PackagesData::GetNumOfUnlocked() const {
  return static_cast<int>(std::ranges::count_if(packageDatas, &PackageData::AnyUnlockedItems));
}

int PackagesData::GetRemainingItemToUnlock() const {
  int remaining = 0;
  for (const PackageData& package : packageDatas)
    remaining += package.RemainingItemNotUnlockedYet();
  return remaining;
}

void PackagesData::LogRemainingItemNotUnlockedYet() const {
  Log::Info("{}", GetRemainingItemToUnlock());
}

void PackagesData::UpdateCurrentSkin() {
  // Counting restarts from the front. With two complete packages followed by a partial one the
  // index ends at 2; the bound in the loop keeps it on the last package when all are complete.
  currentIndex = 0;
  while (currentIndex + 1 < Count() && GetPackageData().IsUnlockedAll()) ++currentIndex;
}

void PackagesData::LoadPackageData() {
  for (PackageData& package : packageDatas) {
    if (!package.LoadUnlockedItems()) package.SaveUnlockedItems();
    // The unlocks must be loaded by now, because ReconcileUse drops the use flag of whatever is
    // still locked.
    const bool wasStored = package.LoadUsingItems();
    ReconcileUse(package, usesEveryUnlockedItem);
    if (!wasStored) package.SaveUsingItems();
  }
}

void PackagePrefsData::SetClickedTab(int value) { Prefs().SetInt(ClickedTabKey(value), 1); }
bool PackagePrefsData::IsClickedTab(int value) { return Prefs().GetInt(ClickedTabKey(value)) == 1; }

}  // namespace tessory
