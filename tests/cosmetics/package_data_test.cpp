/*
 * Checks the stored and computed side of the cosmetics on sale: how counters in the prefs become
 * unlocked items, which item is in use, and what the next one costs. Tests write JSON under a
 * package's key, load it, and compare the lists in memory or the text saved back. A counter means
 * unlocked for a coin item and videos watched for a video item, so one list serves both. Further
 * tests cover the random draw of a locked number, the record of free keys, the effects' particles
 * and the reading of hex colours.
 */
#include <set>

#include <gmock/gmock.h>

#include "cosmetics/looks/effect_manager.h"
#include "cosmetics/packages/data/packages_data.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "engine/math/random.h"
#include "platform/log.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using testing::ElementsAre;

class PackageDataTest : public EngineTest {
 protected:
  PackageDataTest() { Log::SetEnabled(false); }

  // Three items for coins, and one for three videos.
  static PackageData Sample() {
    using enum PackageBlockType;
    // The lists run in parallel, one entry per item. The price is 100 plus 50 for each unlocked
    // item, up to 220.
    return {.prefsKeyPath = "sample",
            .packageBlockTypes = {Coin, Coin, Coin, Video},
            .prices = {0, 0, 0, 3},
            .basePrice = 100,
            .priceIncrease = 50,
            .priceMax = 220,
            .intergerList = {{0, 0, 0, 0}},
            .usingBlocks = {{false, false, false, false}}};
  }
};

// Item 3 starts at 2 of its 3 videos and so is locked. The third video unlocks it without a call
// to Unlock, unlocking item 1 again adds no second entry, and the last UseItemOnly leaves item 3
// alone in use.
TEST_F(PackageDataTest, VideosCountUpToTheirPriceAcrossALoad) {
  Prefs().SetString("sample", R"({"list":[1,1,0,2]})");
  PackageData package = Sample();
  ASSERT_TRUE(package.LoadUnlockedItems());
  EXPECT_THAT(package.listItemsUnlocked.list, ElementsAre(0, 1));

  package.AddVideoCount(3);
  package.Unlock(1);
  package.UseItemOnly(2);
  package.UseItemOnly(3);
  package.SaveUnlockedItems();
  package.SaveUsingItems();
  EXPECT_EQ(Prefs().GetString("sample"), R"({"list":[1,1,0,3]})");
  EXPECT_EQ(Prefs().GetString("sample_unlocked_items"), R"({"list":[0,1,3]})");
  EXPECT_EQ(Prefs().GetString("sample_using_block"), R"({"list":[false,false,false,true]})");
}

// Three unlocked items give 100 + 3 * 50 = 250, capped to 220. One free key leaves two that count,
// 200, and nine keys cannot push the price below the base of 100.
TEST_F(PackageDataTest, PricesRiseToTheCapButNotForFreeKeys) {
  PackageData package = Sample();
  for (int index : {0, 1, 2}) package.Unlock(index);
  EXPECT_EQ(package.GetCurrentPrice(), 220);
  EXPECT_EQ(package.GetCurrentPrice(1), 200);
  EXPECT_EQ(package.GetCurrentPrice(9), 100);
}

TEST_F(PackageDataTest, DamagedListsKeepWhatStillApplies) {
  // Item 0 is unlocked whatever its counter says, and is in use when no unlocked item is flagged.
  // A counter of -4 leaves its item locked and 7 unlocks it. Entries past the package's last item
  // are dropped, as the two 1s at the end of the longest list show.
  const struct {
    std::string counters, flags;
    std::vector<int> unlocked;
    int inUse;
  } cases[] = {
      {"{", "[]", {0}, 0},
      {R"({"list":[1,"a"]})", R"({"list":[false,true]})", {0}, 0},
      {R"({"list":[1,1,1]})", R"({"list":[false,false,true]})", {0, 1, 2}, 2},
      {R"({"list":[0,-4,7]})", R"({"list":[false,false,true]})", {0, 2}, 2},
      {R"({"list":[1,1,0,0,0,0,0,0,0,0,0,0,1,1]})", R"({"list":7})", {0, 1}, 0},
  };
  for (const auto& stored : cases) {
    SCOPED_TRACE(stored.counters);
    PackagesData themes = PackagesThemesData();
    PackageData& package = themes.GetPackageData();
    Prefs().SetString(package.prefsKeyPath, stored.counters);
    Prefs().SetString(package.prefsKeyPath + "_using_block", stored.flags);
    themes.LoadPackageData();
    EXPECT_EQ(package.ItemCount(), std::ssize(package.sprite));
    EXPECT_EQ(package.listItemsUnlocked.list, stored.unlocked);
    EXPECT_EQ(package.GetUsingItem(), stored.inUse);
    EXPECT_TRUE(package.IsUsingItem2(stored.inUse));
  }
}

// For blocks, unlike the themes above, a counter of 0 at index 0 does not put that item in use.
TEST_F(PackageDataTest, BoughtNumbersStayInUseWhenTheirFlagsAreLost) {
  Prefs().SetString("packages/blocks/jewel", R"({"list":[0,1]})");
  PackagesData blocks = PackagesBlocksData();
  blocks.LoadPackageData();
  EXPECT_TRUE(blocks.GetPackageData().IsUsingItem2(1));
  EXPECT_FALSE(blocks.GetPackageData().IsUsingItem2(0));
}

TEST_F(PackageDataTest, TheDrawPrefersReachedNumbersAndStaysInThePackage) {
  PackageData package = PackagesBlocksData().GetPackageData();
  Random random(1);
  // Captures by reference, so later calls see the items unlocked in between. The fixed seed makes
  // the 500 draws the same on every run.
  const auto draws = [&](int highestNumber) {
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i) drawn.insert(package.DrawLockedItem(highestNumber, random));
    return drawn;
  };
  for (int index : {0, 2, 3}) package.Unlock(index);
  // A highest number of 7 covers indexes 0 to 6, of which 0, 2 and 3 are taken. Once 0 to 21 are
  // unlocked, no reached number is left and the draw falls back to 22, 23 and 24.
  EXPECT_THAT(draws(7), ElementsAre(1, 4, 5, 6));
  for (int index = 0; index < 22; ++index) package.Unlock(index);
  for (int highestNumber : {-1, 7, 400}) EXPECT_THAT(draws(highestNumber), ElementsAre(22, 23, 24));
}

TEST_F(PackageDataTest, FreeKeysAreCountedByPackage) {
  // An unreadable list counts as no keys, and adding to it starts a fresh one.
  Prefs().SetString("PACKAGE.TIME_FREE_KEY", "damaged");
  EXPECT_EQ(PageViewBlockMgr::GetUsedKeyUnlockFree("ALL"), 0);
  for (const char* name : {"JEWEL", "LEATHER"}) PageViewBlockMgr::AddUsedKeyUnlockFree(name);
  EXPECT_EQ(PageViewBlockMgr::GetUsedKeyUnlockFree("ALL"), 2);
  EXPECT_EQ(PageViewBlockMgr::GetUsedKeyUnlockFree("JEWEL"), 1);
}

TEST_F(PackageDataTest, EveryEffectOnSaleHasItsParticles) {
  // The package has one item more than there are effects, hence the 1 taken off.
  EXPECT_EQ(std::ssize(Root().AddChild("Effects").Add<EffectManager>().Effects()),
            PackagesEffectsData().GetPackageData().ItemCount() - 1);
}

TEST(TextColorTest, ReadsShortAndLongHex) {
  // Short form doubles each digit, so 0F8 becomes 00FF88, and a missing alpha becomes FF. The # is
  // optional on reading.
  EXPECT_EQ(TextColor::ColorToHex(TextColor::HexToColor("#0F8").value()), "#00FF88FF");
  EXPECT_EQ(TextColor::ColorToHex(TextColor::HexToColor("12ab34cd").value()), "#12AB34CD");
  // "12345" has a wrong length, while "red" has a valid one but letters that are not hex digits.
  for (const char* text : {"12345", "red", ""}) EXPECT_FALSE(TextColor::HexToColor(text)) << text;
}

}  // namespace
}  // namespace tessory
