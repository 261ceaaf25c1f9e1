/*
 * Lets a bot play long stretches and relies on checks made along the way more than on exact
 * boards. After a move, ReachBoard leads through whatever screen came up, and move limits turn a
 * stuck game into a failure. Some tests play wildly to stress the board, others play well to reach
 * a win or a replay.
 */
#include "board/board_fixture.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

// One run: the highest number dealt at the start, the screen's size and the seed for the fixture.
struct Soak {
  int highest;
  platform::ScreenSize screen;
  uint64_t seed;
};

// The fixture's audit is the judge: no block lost, doubled, left floating or drawn off its cell.
class SoakTest : public BoardTest, public testing::WithParamInterface<Soak> {
 protected:
  SoakTest() : BoardTest({.screen = GetParam().screen, .seed = GetParam().seed}) {}
};

TEST_P(SoakTest, WildDragsNeverBreakTheBoard) {
  Start(Stack({{1, 2, 1, GetParam().highest}}), GetParam().highest);
  for (int move = 0; move < 1200; ++move) {
    bot.PlayWildly();
    // A fatal failure inside ReachBoard only returns from that function, so the macro is needed to
    // stop the test at the move that caused it.
    ASSERT_NO_FATAL_FAILURE(ReachBoard()) << "move " << move;
    ASSERT_EQ(bot.Fault(), "") << "move " << move;
  }
  // A game may have ended on the way and reset the score, so the high score is added. The sum
  // shows that the bot really merged blocks.
  EXPECT_GT(GameData::GetHighScore() + Glance().score, 500);
}

INSTANTIATE_TEST_SUITE_P(Board, SoakTest,
                         testing::Values(Soak{5, {540, 960}, 1}, Soak{12, {540, 1170}, 2},
                                         Soak{23, {540, 960}, 3}),
                         [](const auto& each) {
                           // Built from the highest number, which must differ between runs because
                           // test names have to be unique.
                           return fmt::format("From{}", each.param.highest);
                         });

TEST_F(BoardTest, WildDragsGetThroughTheTutorialAndBothTips) {
  const std::string_view tips[] = {GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME,
                                   GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS};
  for (std::string_view key : {tips[0], tips[1], std::string_view("finishTutorial")}) {
    prefs().SetInt(key, 0);
  }
  Launch();
  for (int move = 0; !GameData::IsFinishTutorial(); ++move) {
    ASSERT_LT(move, 3000) << "stuck at step " << GameManager::I().TutorialStep();
    bot.PlayWildly();
    // Up to step 5 the bot's own drags must carry the tutorial along.
    if (GameManager::I().TutorialStep() > 5) ReachBoard();
  }
  for (int move = 0; !std::ranges::all_of(tips, GameData::IsUnlockedBooster); ++move) {
    ASSERT_LT(move, 3000);
    ASSERT_NO_FATAL_FAILURE(ReachBoard());
    bot.PlayWildly();
  }
  ReachBoard();
}

TEST_F(BoardTest, AGameFromFiveCanBeWon) {
  Start(Stack({{1, 2, 1, 5}}), 5);
  for (int move = 0; GameManager::I().numBlockMax == 0; ++move) {
    ASSERT_LT(move, 4000) << "got as far as " << GameData::GetHighestNumber();
    bot.PlayToWin();
    ASSERT_NO_FATAL_FAILURE(ReachBoard());
  }
  EXPECT_EQ(GameData::GetHighestNumber(), 25);
}

TEST_F(BoardTest, WholeGamesLeadThroughAContinueToAReplayFromEachStartPoint) {
  prefs().SetInt("coin", 1000);
  Start(Stack({{1, 2, 1, 18}}), 18);
  bool metShapes = false, metCombo = false;
  for (const int start : {18, 10, 5}) {
    SCOPED_TRACE(start);
    // 18, 10 and 5 give the choices 2, 1 and 0 by integer division.
    bot.replayFrom = start / 5 - 1;
    bool continued = false;
    // Runs until a continue has been used and the count is back at 0, which marks the replay. The
    // next round then plays on from that replay.
    for (int move = 0; !continued || GameManager::I().ContinueCount > 0; ++move) {
      ASSERT_LT(move, 5000);
      bot.PlayWell();
      metShapes |= !Seen().links.empty();
      metCombo = metCombo || game.State().Shows("Combo");
      ASSERT_NO_FATAL_FAILURE(ReachBoard());
      continued |= GameManager::I().ContinueCount > 0;
    }
    EXPECT_EQ(Board::I().HighestNumber(), start);
    // The order ends with the largest block, so this checks the dealt board as well as the
    // reported number.
    EXPECT_EQ(Seen().values[GetListBlockOrderByValue(Seen()).back()], start);
    EXPECT_EQ(Glance().score, 0);
  }
  EXPECT_TRUE(metShapes && metCombo);
}

}  // namespace
}  // namespace tessory
