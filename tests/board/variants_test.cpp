// The board in Endless, and under the developers' switches.
#include "board/block.h"
#include "board/board_fixture.h"
#include "engine/gfx/image.h"
#include "engine/text/text.h"
#include "screens/compliment/compliment.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

// Prefs are written before Launch, so the run that starts finds the save already there. The bonus
// panel may not come up, hence the wait of 3 seconds for its button before the tap.
class Endless : public BoardTest {
 protected:
  void StartEndless(const Layout& layout, int highest) { StartEndless(GameWith(layout, highest)); }
  void StartEndless(const GameProgressSnapshot& saved) {
    game.SetAds(AdsMode::None);
    prefs().SetInt("highestnumber_1", 25);
    prefs().SetString("gameprogress_0", saved.ToJson());
    Launch();
    constexpr char kCloseBonus[] = "PopUpDailyBonus.OnCloseButtonClicked";
    if (WaitForButton(kCloseBonus, 3)) Tap(kCloseBonus);
    Tap("StateHome.ChooseModeEndless");
    game.Wait(1);
    ReachBoard();
    ASSERT_TRUE(GameData::IsEndless());
    game.Wait(1);
  }
};

// 25 + 25 makes a 26 that stays on the board and play goes on, while 34 + 34 passes the highest
// number so far, 34, and is praised.
TEST_F(Endless, TwentyFiveIsAnOrdinaryBlockAndTheRowsSlowDown) {
  StartEndless(Stack({{25, 25, 34, 34, 2, 2}}), 34);
  Move({{8, 0}, {8, 1}});
  EXPECT_EQ(Seen(), Stack({{0, 26, 34, 34, 2, 2}}));
  game.Drag({{8, 2}, {8, 3}});
  ASSERT_TRUE(WaitForScreen("Compliment", 3));
  EXPECT_EQ(Board::I().currentTimePushRow, 24);
  for (int move = 0; move < 150; ++move) {
    // A fatal failure inside ReachBoard would leave that function alone, so the macro is what ends
    // the test.
    ASSERT_NO_FATAL_FAILURE(ReachBoard());
    bot.PlayToWin();
  }
  EXPECT_EQ(prefs().GetString(kSavedGameKey), "");
}

TEST_F(Endless, TheMillionIsAnInfinityThatLeavesTheBoard) {
  StartEndless(
      Stack({{123, 4567, 89012, 999'998}, {999'999, 999'999, 345'678, 999'999, 999'999, 123}}),
      999'999);
  // Taken before the drag, because the block is followed from its cell to the praise panel, where
  // the cell no longer leads to it.
  const Handle<Block> block = *Board::I().BlockAt({8, 0});
  EXPECT_TRUE(game.State().Shows("345678"));
  game.Drag({{8, 0}, {8, 1}});
  ASSERT_TRUE(WaitForScreen("Compliment", 3));
  game.Wait(1);
  EXPECT_LT(Distance(block->node().Position(), Compliment::I().PanelBlock().Position()), 0.01f);
  EXPECT_TRUE(block->view().spInfinity->node().IsActive());
  EXPECT_FALSE(block->view().textValue->node().IsActive());
  ReachBoard();

  // The second infinity is counted, which makes numBlockMax 2, but the game stays on the board
  // without praise.
  game.Drag({{8, 4}, {8, 3}});
  game.Wait(2);
  EXPECT_EQ(Glance().screen, "Game");
  EXPECT_EQ(GameManager::I().numBlockMax, 2);
  EXPECT_EQ(Board::I().CountActiveBlocks(), std::ssize(Board::I().GetListBlocks()));
}

TEST_F(Endless, ADamagedSaveComesBackWithinTheLimitsOfItsGame) {
  GameProgressSnapshot saved = GameWith(Stack({{2'000'000, 7, 30}}), 34);
  // Near 1e12 neighbouring floats lie 65536 apart, so taking a frame's time off would change
  // nothing. A countdown that still falls shows that the value was brought into range.
  saved.timeRemaining = 1e12f;
  saved.lastTimeSave = game.machine.clock.Now();
  StartEndless(saved);
  EXPECT_EQ(Seen(), Stack({{999'999, 7, 30}}));
  const float countdown = Glance().countdown;
  EXPECT_LE(countdown, 20);
  game.Wait(1);
  EXPECT_LT(Glance().countdown, countdown) << "the dial stands still";
}

class Cheats : public BoardTest {
 protected:
  void SwitchOn(std::string_view name) {
    // Doubled braces are fmt's escape for single ones, so the name lands as a key beside
    // "enabled".
    game.machine.settings.Merge(
        fmt::format(R"({{"developer": {{"enabled": true, "{}": true}}}})", name));
  }
};

TEST_F(Cheats, TheMKeyBringsARowOnlyForDevelopers) {
  // The switch goes on at the end of the first pass. That pass keeps its 2 blocks, and the second
  // gets a row of six on top: 8.
  for (const size_t blocks : {2, 8}) {
    Start(Stack({{1, 0, 1}}));
    game.Key('m');
    game.Wait(1);
    EXPECT_EQ(Board::I().GetListBlocks().size(), blocks);
    game.Quit();
    SwitchOn("showFrameRate");
  }
}

TEST_F(Cheats, PowersOfTwoEndAt2048) {
  SwitchOn("isCheatingPowerOfTwoNumber");
  Start(Stack({{10, 10, 7, 7}}), 10);
  EXPECT_TRUE(game.State().Shows("1024"));
  // 10 is shown as 1024, so 10 + 10 makes 11, which is 2048, and counts as a block of the highest
  // kind.
  game.Drag({{8, 0}, {8, 1}});
  ASSERT_TRUE(WaitForScreen("Compliment", 3));
  EXPECT_EQ(GameManager::I().numBlockMax, 1);
}

TEST_F(Cheats, OnTheTestBoardTwoStarsLeaveWithoutPraise) {
  SwitchOn("isCheatingStarIsNumber15");
  SwitchOn("isCheatingMap");
  Start(Stack({{11, 11, 7, 7}}), 11);
  // With more than 90 on the dial no row is due during the wait, so the 2 blocks counted below are
  // the 7s.
  EXPECT_GT(Glance().countdown, 90);
  game.Drag({{8, 0}, {8, 1}});
  game.Wait(3);
  EXPECT_EQ(Glance().screen, "Game");
  EXPECT_EQ(Board::I().CountActiveBlocks(), 2);
}

TEST_F(Cheats, SmallValuesArePraised) {
  SwitchOn("isCheatingCompliment");
  Start(Stack({{5, 5, 1, 1}}), 5);
  game.Drag({{8, 0}, {8, 1}});
  EXPECT_TRUE(WaitForScreen("Compliment", 3));
}

}  // namespace
}  // namespace tessory
