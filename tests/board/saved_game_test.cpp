/*
 * Checks that a game survives being saved and loaded: unchanged when at rest, finished when saved
 * in mid-turn, and limited or replaced when damaged. Start takes a snapshot or a layout,
 * StartFromText feeds raw text, and Relaunch restarts from what the running game saved.
 */
#include "board/block.h"
#include "board/board_fixture.h"
#include "board/rules/restored_countdown.h"

namespace tessory {
namespace {

using SavedGame = BoardTest;

TEST(RestoredCountdown, GoesOnOnlyFromWhatAShortBreakLeftOfTheInterval) {
  struct Case {
    float saved;
    bool isRecent;
    // The interval is what a fresh countdown gets in this game; longest is the most that a saved
    // value may claim. With 14 and 15, a saved 14.42 is kept although it exceeds the interval,
    // while 15.5 exceeds both and falls back to 14.
    float interval, longest;
    float restored;
  };
  const Case cases[] = {
      {6.3f, true, 15, 15, 6.3f},
      {6.3f, false, 15, 15, 15},
      {0.4f, true, 15, 15, 15},
      {15, true, 15, 15, 15},
      {15.5f, true, 15, 15, 15},
      {1e9f, true, 24, 24, 24},
      // The first 10 made just after a row: its dial still runs from that row's 15.
      {14.42f, true, 14, 15, 14.42f},
      {15.5f, true, 14, 15, 14},
      {1e12f, true, 13, 15, 13}};
  for (const Case& c : cases) {
    EXPECT_EQ(RestoredCountdown(c.saved, c.isRecent, c.interval, c.longest), c.restored)
        << c.saved << (c.isRecent ? " just now, of " : " long ago, of ") << c.interval
        << " at most " << c.longest;
  }
}

TEST_F(SavedGame, IsTheSameGameAfterEveryRelaunch) {
  Start(Stack({{1, 2, 1, 18}}), 18);
  for (int run = 0; run < 4; ++run) {
    for (int move = 0; move < 12; ++move) {
      bot.PlayWell();
      ReachBoard();
    }
    // Loading finishes any turn in progress, so a snapshot taken while blocks still move would not
    // match the one after the relaunch.
    Settle();
    ReachBoard();
    const GameProgressSnapshot before = Board::I().Snapshot();
    const int64_t score = Glance().score;
    Relaunch();
    ReachBoard();
    const GameProgressSnapshot after = Board::I().Snapshot();
    EXPECT_EQ(after.blocks, before.blocks);
    EXPECT_EQ(after.connectors, before.connectors);
    // A little time runs while the board comes back, so the countdown cannot match exactly.
    EXPECT_NEAR(after.timeRemaining, before.timeRemaining, 1);
    EXPECT_EQ(Glance().score, score);
  }
}

TEST_F(SavedGame, KeepsAShapeThatIsHeldInMidAir) {
  GameProgressSnapshot saved = GameWith(Stack({{1, 2, 0, 5, 0, 5}}, {{{8, 0}, {8, 1}}}));
  saved.blocks[{8, 1}].rewards.coin = true;
  Start(saved);
  Hold({8, 0}, {4, 0});
  game.Move(PixelOf({4, 1}));
  game.Move(PixelOf({4, 2}));
  // The shape is held at (4,2) and (4,3) now. After loading it drops until the 5 in column 3 stops
  // it at row 7, still linked and with its coin.
  Relaunch();
  ReachBoard();
  EXPECT_EQ(Seen(), Stack({{0, 0, 1, 2}, {0, 0, 0, 5, 0, 5}}, {{{7, 2}, {7, 3}}}));
  EXPECT_TRUE(Board::I().BlockAt({7, 3})->Rewards().coin);
}

// The two 3s hang over a gap. They fall and merge into a 4, which merges with the 4 below into the
// 5.
TEST_F(SavedGame, FinishesTheTurnThatItWasSavedIn) {
  Start(Stack({{3}, {3}, {}, {4, 7, 7}}));
  Settle();
  EXPECT_EQ(Seen(), Stack({{5, 7, 7}}));
}

TEST_F(SavedGame, AGoalBlockComesBackOneLowerAndAnEmptiedBoardGetsItsRow) {
  Start(Stack({{25, 1, 1}}), 25);
  EXPECT_EQ(Seen(), Stack({{24, 1, 1}}));
  game.Quit();

  // An empty board is accepted for this game, which has a score and a goal block behind it, and it
  // is dealt one row of six.
  GameProgressSnapshot emptied{.score = 900, .numBlock20 = 1, .highestNum = 25};
  Start(emptied);
  EXPECT_EQ(Board::I().GetListBlocks().size(), 6u);
  EXPECT_EQ(Glance().score, 900);
}

TEST_F(SavedGame, ADamagedOneComesBackWithinTheLimitsOfItsGame) {
  GameProgressSnapshot saved = GameWith(Stack({{24, 7, 3}}), 24);
  saved.timeRemaining = 6;
  const std::pair<const char*, double> damage[] = {{"/blocks/8/0/num", 2e6},
                                                   {"/blocks/8/0/num", 4e9},
                                                   {"/timeRemaining", 20},
                                                   {"/timeRemaining", 1e12}};
  for (const auto& [pointer, value] : damage) {
    SCOPED_TRACE(testing::Message() << pointer << " = " << value);
    // A save from just now counts as a short break, so the damaged time is really read. After a
    // long break the countdown would start in full and hide the damage.
    saved.lastTimeSave = game.machine.clock.Now();
    nlohmann::json document = nlohmann::json::parse(saved.ToJson());
    document[nlohmann::json::json_pointer(pointer)] = value;
    StartFromText(document.dump());
    // Both damaged numbers come down to 24, one below the goal; 4e9 does not even fit a signed
    // 32-bit integer.
    EXPECT_EQ(Seen(), Stack({{24, 7, 3}}));
    EXPECT_LE(Glance().countdown, Board::I().currentTimePushRow);
    game.Quit();
  }
}

TEST_F(SavedGame, ADamagedOneIsSetAsideForANewGame) {
  const std::string good = GameWith(Stack({{1, 2}})).ToJson();
  const std::string texts[] = {"not JSON",
                               good.substr(0, good.size() / 2),
                               "{}",
                               GameWith(Stack({{1, 2}}), 2).ToJson(),
                               GameWith(Stack({{1, -2}})).ToJson(),
                               GameWith({}).ToJson()};
  prefs().SetInt("coin", 77);
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    StartFromText(text);
    // A new game starts with 12 blocks, so the count tells it from the one or two blocks in the
    // damaged texts.
    EXPECT_EQ(Board::I().GetListBlocks().size(), 12u);
    // The refused text is kept unchanged under its own key, and the coins, stored apart from the
    // game, are not lost.
    EXPECT_EQ(prefs().GetString("gameprogress_1_damaged"), text);
    EXPECT_GE(Glance().coins, 77);
    game.Quit();
  }
}

}  // namespace
}  // namespace tessory
