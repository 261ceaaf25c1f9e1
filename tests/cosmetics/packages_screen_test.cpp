/*
 * Drives the packages screen through taps and drags, as a player would, and checks the coins, the
 * prefs and the looks that result. Most tests set up prefs first, then launch, open a tab, buy,
 * and close again, since what is owned is read from the prefs. Purchases are checked through the
 * sprites that SkinManager hands out and the background and particles in use. A second group
 * follows a key from the block that carries it, through the merge that opens this screen, to the
 * number it unlocks for free. Those tests relaunch at awkward moments to show that a key is
 * neither lost nor spent twice.
 */
#include "board/block.h"
#include "board/board_fixture.h"
#include "cosmetics/looks/background_manager.h"
#include "cosmetics/looks/effect_manager.h"
#include "cosmetics/looks/skin_manager.h"
#include "cosmetics/packages/page_view_block_mgr.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "engine/gfx/image.h"
#include "engine/ui/paged_list.h"

namespace tessory {
namespace {

constexpr std::string_view kUnlockBlock = "PageViewBlockMgr.OnButtonUnlockCliked";
constexpr std::string_view kChoosePackage = "PageViewBlockMgr.OnToggleGroupChanged";
constexpr std::string_view kCloseDailyBonus = "PopUpDailyBonus.OnCloseButtonClicked";
// The value is handed to Tap as the index of the toggle, so the order has to match the tabs on the
// screen.
enum Tab { kThemes, kBlocks, kCollection, kEffects };

class PackagesScreenTest : public BoardTest {
 protected:
  PackagesScreenTest() {
    prefs().SetInt("coin", 1000);
    game.SetAds(AdsMode::None);
  }

  // Writes a counter of 1 for each of the first items: a count of 3 stores {"list":[1,1,1]}. Call
  // it before the launch that should find them.
  void Own(std::string_view package, int count) {
    prefs().SetString(fmt::format("packages/{}", package),
                      IntergerList{std::vector(count, 1)}.ToJson());
  }

  // The bonus panel is closed if it is up at this moment, without waiting for it. Works from the
  // home screen only, as the packages button tapped here is the one on StateHome.
  void Open(Tab tab) {
    if (game.FindButton(kCloseDailyBonus)) Tap(kCloseDailyBonus);
    Tap("StateHome.OnButtonPackagesClicked");
    ASSERT_TRUE(WaitForScreen("Package"));
    game.Wait(0.1);
    Tap("Packages.OnToggleGroupChanged", tab);
  }

  void Buy(std::string_view button) {
    Tap(button);
    ASSERT_TRUE(WaitForScreen("Package"));
    game.Wait(0.5);
  }

  // Closing leads back to where the screen was opened from, so a test that came from the board
  // passes "Game".
  void Close(std::string_view returnsTo = "Home") {
    Tap("Packages.OnButtonCloseClicked");
    ASSERT_TRUE(WaitForScreen(returnsTo));
    game.Wait(0.5);
  }

  // From the middle of the list, and let go while still moving.
  void Swipe(float pixelsPerFrame, int frames) {
    // With 0 frames the touch goes down and up at one point, which makes it a tap. Otherwise the
    // finger covers pixelsPerFrame * frames, and a negative speed moves it to the left.
    PixelPoint at{270, 500};
    game.Down(at);
    for (int i = 0; i < frames; ++i) game.Move({at.x += pixelsPerFrame, at.y});
    game.Up();
    game.Wait(1);
  }

  // The 2 at 8,1 carries a key, one drag from 8,0 away from its merge; the 5s keep the row back.
  void StartWithAKeyOneMoveAway(int extraAt2 = 0) {
    Layout layout;
    layout.values[{8, 0}] = layout.values[{8, 1}] = 2;
    // 0 leaves the cell empty. A 3 gives the 3 made by the first merge a partner for a second one.
    layout.values[{8, 2}] = extraAt2;
    layout.values[{8, 3}] = layout.values[{8, 5}] = 5;
    GameProgressSnapshot saved = GameWith(layout);
    saved.blocks[{8, 1}].rewards.key = true;
    Start(saved);
  }

  // On the blocks of the saved game; -1 without one.
  int SavedKeys() {
    // The -1 keeps a missing or unreadable save apart from a save whose blocks carry no key.
    const auto saved = GameProgressSnapshot::FromJson(prefs().GetString(kSavedGameKey));
    if (!saved) return -1;
    return static_cast<int>(std::ranges::count_if(
        kCellsFromTop, [&](Cell cell) { return saved->blocks[cell].rewards.key; }));
  }

  static int PageOf(const PageViewMgr& tab) { return tab.View().mListView->NearestPage(); }

  // Of the 25 values.
  static int BlocksDrawnFrom(std::string_view group) {
    int count = 0;
    // Sprite names start with their package, as in "wood/block_2". Numbers not yet unlocked are
    // drawn from elsewhere, so for a package in use the count equals its unlocked numbers.
    for (int index = 0; index < 25; ++index) {
      count += SkinManager::I().GetBlockSprite(index).name.starts_with(group);
    }
    return count;
  }
};

TEST_F(PackagesScreenTest, AnItemOfEachTabIsBoughtAndOutlastsARelaunch) {
  Launch();
  EXPECT_EQ(EffectManager::I().GetTapParticle(), nullptr);
  Open(kThemes);
  Buy("ThemeItem.OnPageItemButtonClick");
  Tap("Packages.OnToggleGroupChanged", kBlocks);
  EXPECT_TRUE(game.State().Shows(" 50"));
  Buy(kUnlockBlock);
  Tap("Packages.OnToggleGroupChanged", kCollection);
  Buy("CollectionItem.OnPageItemButtonClick");
  Tap("Packages.OnToggleGroupChanged", kEffects);
  Buy("EffectItem.OnPageItemButtonClick");
  Close();

  // The first pass checks the purchases as they stand after closing, and the second repeats the
  // same checks after a relaunch, when all of it has to come from storage. The 1000 coins have
  // shrunk to 200.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(GameData::GetCoin(), 1000 - 200 - 50 - 400 - 150);
    EXPECT_EQ(BackgroundManager::I().Background().sprite().name, "themes/meadow_background");
    EXPECT_EQ(BlocksDrawnFrom("jewel"), 1);
    EXPECT_NE(EffectManager::I().GetTapParticle(), nullptr);
    EXPECT_TRUE(Board::I().usingParticleWhenDrag);
    if (run == 0) Relaunch();
  }
  ReachBoard();
  EXPECT_TRUE(game.State().Shows("C"));
}

TEST_F(PackagesScreenTest, ACardThatIsNotForSaleYetDeclinesATapButNotASwipe) {
  Launch();
  for (const Tab tab : {kThemes, kEffects}) {
    Open(tab);
    // Drops the sounds made by opening the tab, so that the next call returns those of the touch
    // alone.
    game.machine.audio.TakePlayed();
    Swipe(0, 0);
    EXPECT_EQ(game.machine.audio.TakePlayed(), std::vector<std::string>{"ui_decline"});
    // Starts on the same card as the tap but moves 200 pixels, so it scrolls the list and the card
    // makes no sound.
    Swipe(-20, 10);
    EXPECT_EQ(game.machine.audio.TakePlayed(), std::vector<std::string>{});
    Close();
  }
}

TEST_F(PackagesScreenTest, TappingOnDuringAPurchaseChargesOnce) {
  Launch();
  Open(kCollection);
  // The position is looked up once and then tapped blindly, so the taps go on even while the
  // button is gone or disabled. One price of 400 comes off the 1000 coins.
  const PixelPoint alphabet = game.FindButton("CollectionItem.OnPageItemButtonClick").value();
  for (int tap = 0; tap < 80; ++tap) game.TapAt(alphabet);
  EXPECT_EQ(GameData::GetCoin(), 600);
}

TEST_F(PackagesScreenTest, TooFewCoinsLeadToTheShopAndBack) {
  // One coin short of the first number's price of 50, the closest case that has to be turned down.
  prefs().SetInt("coin", 49);
  Launch();
  Open(kBlocks);
  Tap(kUnlockBlock);
  ASSERT_TRUE(WaitForScreen("Shop"));
  Tap("StateShop.OnCloseClicked");
  ASSERT_TRUE(WaitForButton(kUnlockBlock));
  EXPECT_EQ(GameData::GetCoin(), 49);
  Close();
  EXPECT_EQ(BlocksDrawnFrom("jewel"), 0);
}

TEST_F(PackagesScreenTest, OpensAtTheFirstChanceAfterASkippedTutorial) {
  Launch();
  Tap(kCloseDailyBonus);
  Tap("StateHome.OnTutorialClicked");
  Tap("StateGame.SkipTutorial");
  // Taps as soon as the button can be found, with no pause after the tutorial, so the screen has
  // to open on the very first chance.
  ASSERT_TRUE(
      game.WaitUntil([&] { return !!game.FindButton("StateHome.OnButtonPackagesClicked"); }));
  game.Tap("StateHome.OnButtonPackagesClicked");
  EXPECT_TRUE(WaitForScreen("Package"));
}

TEST_F(PackagesScreenTest, PagesFollowAFlickAndTheLastPurchaseOnThem) {
  Own("themes/", 8);
  Launch();
  Open(kThemes);
  const PageViewMgr& themes = PageViewThemeMgr::I();
  // 75 pixels in 5 frames turn the page, and the same way back returns to it. The slow drag below
  // covers 60 pixels in 120 frames and ends on the page it started from: speed decides, not
  // distance alone.
  Swipe(-15, 5);
  EXPECT_EQ(PageOf(themes), 1);
  Swipe(15, 5);
  EXPECT_EQ(PageOf(themes), 0);
  Swipe(-0.5f, 120);
  EXPECT_EQ(PageOf(themes), 0);

  // The list stands at page 0 here, so it is the purchase that takes it to page 1.
  Buy("ThemeItem.OnPageItemButtonClick");
  EXPECT_EQ(PageOf(themes), 1);
  EXPECT_TRUE(game.State().Shows("1000"));
}

TEST_F(PackagesScreenTest, CompletingAPackageOpensTheNext) {
  // One number short of the package's 25, so the next purchase completes it.
  Own("blocks/jewel", 24);
  // Stores the package in use by its index: 0 is jewel, 1 leather and 2 wood.
  prefs().SetInt("packages/blocks/skin/", 0);
  Launch();
  Open(kBlocks);
  Buy(kUnlockBlock);
  EXPECT_TRUE(game.State().Shows(" 100"));
  // Package 1 is now the one on show and has no button to choose it, while jewel, at 0, can still
  // be tapped further down.
  EXPECT_FALSE(game.FindButton(kChoosePackage, 1));
  Buy(kUnlockBlock);
  // The last jewel number cost 200 and the first leather one 100.
  EXPECT_EQ(GameData::GetCoin(), 1000 - 200 - 100);
  Close();
  EXPECT_EQ(BlocksDrawnFrom("leather"), 1);

  // Today's goals ask for blocks to be unlocked, so their panel opens and plays that first.
  game.Wait(5);
  Tap("DailyGoals.OnButtonCloseClicked");
  Open(kBlocks);
  Tap(kChoosePackage, 0);
  EXPECT_TRUE(game.State().Shows("Unlocked All"));
  EXPECT_FALSE(game.FindButton(kUnlockBlock));
  Close();
  EXPECT_EQ(BlocksDrawnFrom("jewel"), 25);
}

TEST_F(PackagesScreenTest, AMergedKeyUnlocksANumberForFree) {
  Own("blocks/jewel", 6);
  StartWithAKeyOneMoveAway();
  const int coins = GameData::GetCoin();
  game.Drag({{8, 0}, {8, 1}});

  ASSERT_TRUE(WaitForButton(kUnlockBlock));
  EXPECT_TRUE(game.State().Shows("Open"));
  // While the key waits to be used, unlocking is the one button on the screen: there is none to
  // close it.
  EXPECT_EQ(game.State().buttons.size(), 1);
  Buy(kUnlockBlock);
  // The number opened by key does not raise the price. Six paid numbers add 10 each to the first
  // price of 50, which makes 110, where seven would make 120.
  EXPECT_TRUE(game.State().Shows(" 110"));
  Close("Game");
  EXPECT_EQ(Glance().session, "Playing");
  EXPECT_EQ(GameData::GetCoin(), coins);
  EXPECT_EQ(BlocksDrawnFrom("jewel"), 7);
  EXPECT_EQ(prefs().GetString("PACKAGE.TIME_FREE_KEY"), R"({"list":["JEWEL"]})");

  Tap("StateGame.OnButtonPackageClicked");
  EXPECT_TRUE(WaitForButton("Packages.OnButtonCloseClicked"));
}

// Until its number is open, a quit gives the key back on the board; after, it is spent once.
TEST_F(PackagesScreenTest, AKeyOutlastsAQuitUntilItsNumberIsOpen) {
  constexpr std::string_view kFreeKeys = "PACKAGE.TIME_FREE_KEY";
  const auto relaunch = [this] {
    Relaunch();
    ReachBoard();
  };
  // Six numbers are owned from the start, so the 7 drawn from jewel at the end are these and the
  // one the key opened.
  Own("blocks/jewel", 6);
  StartWithAKeyOneMoveAway(3);

  game.Drag({{8, 0}, {8, 1}});
  ASSERT_TRUE(WaitForButton(kUnlockBlock));
  relaunch();
  // The free key is recorded when the number opens, not when the key is merged. Quitting in
  // between therefore has to find the key on a block of the save and no entry in the list.
  EXPECT_EQ(SavedKeys(), 1);
  EXPECT_TRUE(Board::I().keyOnBoard);
  EXPECT_EQ(prefs().GetString(kFreeKeys), "");

  // The first merge left a 3 at 8,1 that has the key again, so the extra 3 dropped onto it merges
  // the key a second time.
  game.Drag({{8, 2}, {8, 1}});
  ASSERT_TRUE(WaitForButton(kUnlockBlock));
  EXPECT_TRUE(game.State().Shows("Open"));
  Tap(kUnlockBlock);
  // At once, while the key still flies to its number.
  ASSERT_TRUE(game.WaitUntil([&] { return prefs().GetString(kFreeKeys) != ""; }, 3));
  relaunch();
  EXPECT_EQ(SavedKeys(), 0);
  EXPECT_FALSE(Board::I().keyOnBoard);
  EXPECT_EQ(prefs().GetString(kFreeKeys), R"({"list":["JEWEL"]})");
  EXPECT_EQ(BlocksDrawnFrom("jewel"), 7);
}

// With every number unlocked the packages open as they do from their button, and the key is gone.
TEST_F(PackagesScreenTest, AKeyWithNothingLeftToOpenDoesNotComeBack) {
  // 25 is the full size of a package, so no locked number is left for the key in any of the three.
  for (const char* package : {"blocks/jewel", "blocks/leather", "blocks/wood"}) Own(package, 25);
  StartWithAKeyOneMoveAway();

  game.Drag({{8, 0}, {8, 1}});
  ASSERT_TRUE(WaitForButton("Packages.OnButtonCloseClicked"));
  EXPECT_FALSE(game.FindButton(kUnlockBlock));
  Close("Game");
  Relaunch();
  ReachBoard();
  EXPECT_EQ(SavedKeys(), 0);
  EXPECT_FALSE(Board::I().keyOnBoard);
}

TEST_F(PackagesScreenTest, AKeyWhoseBlockLeavesAsTheGoalIsKeptOnAnother) {
  Layout layout;
  // 24 + 24 makes the goal, 25, and that block leaves the board. The key it took over has to pass
  // to a block that stays.
  layout.values[{8, 0}] = layout.values[{8, 1}] = 24;
  layout.values[{8, 3}] = layout.values[{8, 5}] = 5;
  GameProgressSnapshot saved = GameWith(layout, 24);
  saved.blocks[{8, 1}].rewards.key = true;
  Start(saved);
  game.Drag({{8, 0}, {8, 1}});
  ASSERT_TRUE(game.WaitUntil([] { return Glance().screen == "Package"; }, 10));
  // The goal's block is gone while the key's screen is still up, which is the moment the relaunch
  // interrupts.
  ASSERT_EQ(Glance().board[8][1], 0);
  Relaunch();
  EXPECT_EQ(SavedKeys(), 1);
}

struct RowAfterAKey {
  const char* name;
  // 0.75 runs out while the chain is still merging. 15 outlasts it, and the row then comes because
  // no two blocks left are equal.
  float dial;
  // Beside the chain: a 5 keeps a pair, so that only the dial brings the row.
  int last;
};

// A 2 and the 5 on it are dropped onto 2, 3 and a 4 with the key. The 2 merges down the column and
// takes the key, and then the 5 merges into it, which sends it back to the pool. The row that the
// turn's end brings in takes blocks from there.
class KeptKeyTest : public PackagesScreenTest, public testing::WithParamInterface<RowAfterAKey> {};

TEST_P(KeptKeyTest, StaysOnABlockOfItsOwnGameWhenARowFollows) {
  const auto& [name, dial, last] = GetParam();
  GameProgressSnapshot saved =
      GameWith(Stack({{0, 5}, {0, 2}, {2, 9}, {3, 8}, {4, 7, 0, 5, 0, last}}, {{{4, 1}, {5, 1}}}));
  saved.blocks[{8, 0}].rewards.key = true;
  saved.timeRemaining = dial;
  saved.lastTimeSave = game.machine.clock.Now();
  Start(saved);
  // The column merges 2 + 2, 3 + 3, 4 + 4 with the key, and then 5 + 5 as the upper block comes
  // down.
  game.Drag({{5, 1}, {5, 0}});
  // Saved as the key arrives.
  ASSERT_TRUE(game.WaitUntil([] { return Glance().screen == "Package"; }, 10));
  const auto kept = GameProgressSnapshot::FromJson(prefs().GetString(kSavedGameKey));
  ASSERT_TRUE(kept);
  // Ten blocks less four merges leave six, and the new row adds six: 12. Without this check the
  // test could pass before the row that matters has arrived.
  ASSERT_EQ(std::ranges::count_if(kCellsFromTop, [&](Cell cell) { return kept->blocks[cell].num; }),
            12)
      << "the row is in";
  EXPECT_EQ(SavedKeys(), 1);
  // A block that carried the key may come out of the pool again for this row, and must not bring
  // the key with it.
  for (int col = 0; col < kBoardCols; ++col) {
    EXPECT_FALSE((kept->blocks[{kBottomRow, col}].rewards.key)) << "on the new row, column " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(, KeptKeyTest,
                         testing::Values(RowAfterAKey{"TheDialRunsOut", 0.75f, 5},
                                         RowAfterAKey{"NoTwoAreEqual", 15, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PackagesScreenTest, AKeyRisesInPlayAndLeadsToItsFreeNumber) {
  Launch();
  ReachBoard();
  // Plays until a key rises, with a cap of 300 moves so that a game without one fails at the
  // assertion below and does not run forever. The second loop plays on until that key has been
  // merged.
  for (int move = 0; move < 300 && !Board::I().keyOnBoard; ++move) {
    ReachBoard();
    bot.PlayWell();
  }
  ASSERT_TRUE(Board::I().keyOnBoard);
  for (int move = 0; move < 300 && Board::I().keyOnBoard; ++move) {
    ReachBoard();
    bot.PlayWell();
    game.Wait(1);
  }
  ASSERT_TRUE(WaitForButton(kUnlockBlock));
  const int coins = GameData::GetCoin();
  Buy(kUnlockBlock);
  Tap("Packages.OnButtonCloseClicked");
  EXPECT_EQ(GameData::GetCoin(), coins);
  EXPECT_EQ(BlocksDrawnFrom("jewel"), 1);
}

TEST_F(PackagesScreenTest, ItemsSoldForVideosCountThemAndThenUnlock) {
  // The fixture's constructor turned ads off, and these purchases need them.
  game.SetAds(AdsMode::Normal);
  Launch();
  // Turns one theme and one block into items for 2 videos. This has to follow Launch, because it
  // changes the packages of the running game, and UpdateAllItem then shows the change.
  for (const auto& [tab, index] : {std::pair<PageViewMgr*, int>{&PageViewThemeMgr::I(), 1},
                                   std::pair<PageViewMgr*, int>{&PageViewBlockMgr::I(), 0}}) {
    tab->CurrentPackage().packageBlockTypes[index] = PackageBlockType::Video;
    tab->CurrentPackage().prices[index] = 2;
    tab->UpdateAllItem();
  }
  // Leaves the ad with Back after the given time. In the calls below 7 seconds earn the video and
  // 1 second does not. The assertion ends just the lambda, not the test.
  const auto watch = [this](std::string_view button, double seconds) {
    game.Wait(5);
    Tap(button);
    game.Wait(seconds);
    ASSERT_EQ(Glance().overlay, "rewarded");
    game.Back();
    game.Wait(0.5);
  };

  Open(kThemes);
  watch("ThemeItem.OnPageItemButtonClick", 7);
  watch("ThemeItem.OnPageItemButtonClick", 1);
  // The ad left after 1 second has added nothing to the first one, so a third is needed to reach 2
  // of 2.
  EXPECT_TRUE(game.State().Shows("1/2"));
  watch("ThemeItem.OnPageItemButtonClick", 7);
  EXPECT_TRUE(game.State().Shows("300")) << "the next theme is on offer";

  game.Wait(5);
  Tap("Packages.OnToggleGroupChanged", kBlocks);
  watch(kUnlockBlock, 7);
  watch(kUnlockBlock, 7);
  game.Wait(5);
  Close();
  EXPECT_EQ(GameData::GetCoin(), 1000);
  EXPECT_EQ(BackgroundManager::I().Background().sprite().name, "themes/meadow_background");
  EXPECT_EQ(BlocksDrawnFrom("jewel"), 1);
}

TEST_F(PackagesScreenTest, OnlyClassicWearsThePackage) {
  Own("blocks/wood", 2);
  prefs().SetInt("packages/blocks/skin/", 2);
  Launch();
  SkinManager& skins = SkinManager::I();
  // Values repeat after 25, so 26 is drawn like index 1, whose sprite is named block_2. With two
  // numbers owned, index 1 is the last unlocked one and index 2 is still a hint square.
  EXPECT_EQ(skins.GetBlockSprite(26).name, "wood/block_2");
  EXPECT_TRUE(skins.IsHintSquare(1));
  EXPECT_FALSE(skins.IsHintSquare(2));

  // 77 is the index of no package. After InitSkin the sprites come from the endless set, which
  // knows no locked numbers and draws 999'999 as infinity.
  GameData::SetCurrentSkin(77);
  skins.InitSkin();
  EXPECT_EQ(BlocksDrawnFrom("endless"), 25);
  EXPECT_FALSE(skins.IsHintSquare(1));
  EXPECT_EQ(skins.GetBlockSprite(999'999).name, "endless/block_infinity");
}

}  // namespace
}  // namespace tessory
