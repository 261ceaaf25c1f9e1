#include "board/block.h"
#include "board/board.h"
#include "board/board_sorting.h"
#include "board/turn/board_turn.h"
#include "game_over_fixture.h"
#include "session/boosters/panel_new_block_appear.h"
#include "session/boosters/state_tip.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

constexpr char kBooster[] = "BoosterItem.OnBoosterClicked";

class BoosterTest : public SessionTest {
 protected:
  // A player past the tutorial who has yet to meet those boosters.
  void PlayWithout(std::initializer_list<std::string_view> unlockKeys,
                   const GameProgressSnapshot& saved) {
    SkipTutorials();
    for (std::string_view key : unlockKeys) prefs().SetInt(key, 0);
    prefs().SetInt("WillOpenTutorialBooster", 1);
    prefs().SetString(kClassicSave, saved.ToJson());
    Launch();
    OpenClassic();
    TapToPlay();
  }

  void TakeFreeUse(std::string_view name) {
    ASSERT_TRUE(WaitForScreen("Tip"));
    EXPECT_TRUE(game.State().Shows(name));
    EXPECT_FALSE(game.State().HasButton(kBooster));
    Tap("StateTip.OnOkClicked");
    ASSERT_TRUE(WaitForButton(kBooster));
    EXPECT_TRUE(game.State().Shows("Free"));
    Tap(kBooster);
  }

  // Merges the bottom pair into a praised number, claims the praise and taps the button in the
  // moment before the game checks for a row.
  void TapAsThePraiseLeads(std::string_view button) {
    game.Drag({{kBottomRow, 0}, {kBottomRow, 1}});
    Tap("Compliment.OnButtonNextClicked");
    Tap("StateGetReward.OnClaimClicked");
    ASSERT_TRUE(game.WaitUntil(
        [&] { return Board::I().turn().IsPushCheckPending() && game.FindButton(button); }, 30));
    game.Tap(button);
  }

  void ExpectPlayGoesOn() {
    ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "Playing"; }, 8));
    game.Wait(1);
    EXPECT_EQ(Glance().screen, "Game");
    EXPECT_TRUE(CountdownRuns());
  }
};

TEST_F(BoosterTest, EachUseTakesOneFromTheStockHoweverOftenItIsTapped) {
  prefs().SetInt("refill_time", 3);
  prefs().SetInt("remove_all_connection", 2);
  Play();
  game.Wait(6);
  const float before = Glance().countdown;
  DoubleTap(kBooster);
  ExpectPlayGoesOn();
  EXPECT_GT(Glance().countdown, before + 3);
  EXPECT_EQ(prefs().GetInt("refill_time"), 2);

  game.Tap(kBooster, 1);
  ExpectPlayGoesOn();
  EXPECT_TRUE(Glance().connectors.empty());
  EXPECT_EQ(prefs().GetInt("remove_all_connection"), 1);
  EXPECT_FALSE(game.FindButton(kBooster, 1)) << "the saw has nothing left to cut";
  EXPECT_EQ(Glance().coins, 100);
}

// From the moment its stock is taken, a quit never brings back both the stock and the joint.
TEST_F(BoosterTest, ASawQuitBeforeItCutsKeepsItsCut) {
  const struct {
    const char* moment;
    std::function<bool()> reached;
  } cases[] = {
      {"as its icon flies", [] { return true; }},
      {"in its opening wait", [] { return GameManager::I().isUsingBooster; }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.moment);
    prefs().SetInt("remove_all_connection", 2);
    Play();
    Tap(kBooster, 1);
    ASSERT_TRUE(game.WaitUntil(each.reached, 2));
    ASSERT_FALSE(Glance().connectors.empty());
    ASSERT_EQ(prefs().GetInt("remove_all_connection"), 1);

    Relaunch();
    OpenClassic();
    EXPECT_EQ(prefs().GetInt("remove_all_connection"), 1);
    EXPECT_EQ(Glance().coins, 100);
    EXPECT_TRUE(Glance().connectors.empty());
    EXPECT_THAT(Glance().board[8], testing::ElementsAre(3, 3, 5, 7, 8, 5));
    game.Quit();
  }
}

// Once the saw has cut, the joints of the rows that follow are saved again.
TEST_F(BoosterTest, JointsMadeAfterTheSawHasCutOutlastASave) {
  const struct {
    const char* save;
    bool byPause;
  } cases[] = {
      {"the quit's own", false},
      {"the pause's, then a kill", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.save);
    prefs().SetInt("remove_all_connection", 1);
    GameProgressSnapshot saved = SmallGame();
    saved.highestNum = 12;
    Play(saved);
    Tap(kBooster, 1);
    ExpectPlayGoesOn();
    ASSERT_TRUE(Glance().connectors.empty());
    for (int row = 0; row < 5 && Glance().connectors.empty(); ++row) {
      Tap(kPushRow);
      ASSERT_TRUE(game.WaitUntil([] { return Glance().still && !Board::I().isPushingRow; }, 5));
    }
    const auto joints = Glance().connectors;
    ASSERT_FALSE(joints.empty()) << "no row brought a joint";

    if (each.byPause) {
      Tap(kPause);
      ASSERT_TRUE(WaitForScreen("Pause"));
      // What a kill leaves: the quit's own save never happens.
      const std::string left = prefs().GetString(kClassicSave);
      game.Quit();
      prefs().SetString(kClassicSave, left);
    } else {
      game.Quit();
    }
    Launch();
    OpenClassic();
    EXPECT_EQ(Glance().connectors, joints);
    game.Quit();
  }
}

// The compliment for the 10 leaves a board without a merge, whose row its close asks for. A refill
// bought before that ask comes makes the row wait for the full dial.
TEST_F(BoosterTest, ARefillBoughtAsAComplimentClosesHoldsOffTheRowThatWasDue) {
  prefs().SetInt("rate", 1);
  prefs().SetInt("refill_time", 1);
  GameProgressSnapshot saved{.score = 100, .highestNum = 9, .startFrom = 5};
  constexpr std::array kBottom{9, 9, 3, 7, 8, 6};
  for (int col = 0; col < kBoardCols; ++col) saved.blocks[{kBottomRow, col}].num = kBottom[col];
  Play(saved);
  ASSERT_NO_FATAL_FAILURE(TapAsThePraiseLeads(kBooster));
  ASSERT_EQ(Glance().session, "UseBooster");
  ExpectPlayGoesOn();
  EXPECT_EQ(prefs().GetInt("refill_time"), 0);
  EXPECT_EQ(CountBlocks(), 5) << "a row came at the refill's end";
  EXPECT_GT(Glance().countdown, Board::I().currentTimePushRow - 2);
}

TEST_F(BoosterTest, AClockKilledBeforeItsRefillIsNotLost) {
  prefs().SetInt("refill_time", 3);
  Play();
  game.Wait(6);
  // A save point that is recent enough for its countdown to come back.
  game.Background(0);
  Tap(kTapToContinue);
  Tap(kBooster);
  game.Wait(0.3);
  ASSERT_EQ(Glance().session, "UseBooster");
  // What a kill leaves: the quit's own save never happens.
  const std::string left = prefs().GetString(kClassicSave);
  game.Quit();
  prefs().SetString(kClassicSave, left);
  Launch();
  OpenClassic();
  EXPECT_EQ(prefs().GetInt("refill_time"), 2);
  EXPECT_EQ(Glance().countdown, Board::I().currentTimePushRow);
}

TEST_F(BoosterTest, TheClocksTipGivesAFreeRefillAndThenRunsWhatWaitedForIt) {
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME}, SmallGame());
  std::string sessionAtClose;
  StateTip::I().callbackAfterClose = [&] { sessionAtClose = Glance().session; };
  TakeFreeUse("CLOCK");
  ExpectPlayGoesOn();
  EXPECT_GT(Glance().countdown, 5);
  // The refill starts from an empty dial, and the tip's close asks for a row meanwhile: the refill
  // takes its place.
  EXPECT_EQ(CountBlocks(), 6);
  EXPECT_EQ(sessionAtClose, "Playing");
  EXPECT_EQ(prefs().GetInt(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME), 1);
  EXPECT_EQ(Glance().coins, 100);
  EXPECT_FALSE(game.State().Shows("Free"));
}

TEST_F(BoosterTest, TheFirstJoinedBlocksLeadToTheSawsTip) {
  GameProgressSnapshot saved = SmallGame();
  saved.highestNum = 12;
  saved.numBlock20 = 0;
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS}, saved);
  ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "NewBlockAppear"; }));
  EXPECT_TRUE(Glance().shield);
  TakeFreeUse("SAW");
  ExpectPlayGoesOn();
  EXPECT_TRUE(Glance().connectors.empty());
  EXPECT_EQ(prefs().GetInt("WillOpenTutorialBooster"), 0);
  EXPECT_EQ(Glance().coins, 100);
}

// The first joined blocks rise as a merged key flies: the packages open first, as what they are,
// and the saw's tip follows them.
TEST_F(BoosterTest, AKeyInFlightAsTheFirstJoinedBlocksRiseOpensThePackagesBeforeTheSawsTip) {
  GameProgressSnapshot saved = SmallGame();
  saved.highestNum = 12;
  saved.blocks[{kBottomRow, 1}].rewards.key = true;
  saved.timeRemaining = 1;
  saved.lastTimeSave = game.machine.clock.Now();
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS}, saved);
  // The row falls due during the drag, and the merge's end sends it.
  game.Down(PixelOf({kBottomRow, 0}));
  ASSERT_TRUE(game.WaitUntil([] { return Glance().countdown <= 0; }, 3));
  game.Move(PixelOf({kBottomRow, 1}));
  game.Up();
  ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "NewBlockAppear"; }, 2));
  ASSERT_TRUE(WaitForScreen("Package"));
  EXPECT_FALSE(PanelNewBlockAppear::I().IsShowing()) << "its lifted blocks stand above them";
  ASSERT_TRUE(game.WaitUntil([] { return !Glance().shield; }, 3));
  EXPECT_EQ(Glance().session, "Packages");
  Tap("PageViewBlockMgr.OnButtonUnlockCliked");
  ASSERT_TRUE(WaitForButton("Packages.OnButtonCloseClicked"));
  Tap("Packages.OnButtonCloseClicked");
  TakeFreeUse("SAW");
  ExpectPlayGoesOn();
}

TEST_F(BoosterTest, FreeCoinsAskedForAsTheFirstJoinedBlocksRiseLeaveTheSawsTipInReach) {
  constexpr char kFreeCoins[] = "ButtonCountdown.OnButtonClicked";
  GameProgressSnapshot saved = SmallGame();
  saved.highestNum = 12;
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS}, saved);
  game.machine.clock.Advance(301);
  ASSERT_TRUE(WaitForButton(kFreeCoins));
  Tap(kPushRow);
  game.Tap(kFreeCoins);
  TakeFreeUse("SAW");
  ExpectPlayGoesOn();
}

// The compliment for the 10 leaves a board without a merge, so its close sends the first joined
// blocks; free coins asked for meanwhile would have the saw's tip open over them.
TEST_F(BoosterTest, FreeCoinsAskedForAsAComplimentClosesLeaveTheSawsTipInReach) {
  constexpr char kFreeCoins[] = "ButtonCountdown.OnButtonClicked";
  // Rated already: no prompt follows the reward.
  prefs().SetInt("rate", 1);
  GameProgressSnapshot saved{.score = 100, .highestNum = 9, .startFrom = 5};
  constexpr std::array kBottom{9, 9, 3, 7, 8, 6};
  for (int col = 0; col < kBoardCols; ++col) saved.blocks[{kBottomRow, col}].num = kBottom[col];
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS}, saved);
  game.machine.clock.Advance(301);
  ASSERT_TRUE(WaitForButton(kFreeCoins));
  ASSERT_NO_FATAL_FAILURE(TapAsThePraiseLeads(kFreeCoins));
  EXPECT_EQ(Glance().session, "Playing");

  ASSERT_TRUE(WaitForScreen("Tip"));
  Tap("StateTip.OnOkClicked");
  game.Wait(1);
  // Had the coins opened, this would close them and hand the game back under the tip, whose booster
  // then leads to the shop and leaves the joined blocks lifted.
  game.Back();
  Tap(kBooster);
  ExpectPlayGoesOn();
  for (const Block* block : Board::I().GetListBlocks()) {
    const Cell cell = block->Position();
    EXPECT_TRUE(block->SortingOrder() == sorting::kBlock)
        << "the block at " << cell.row << "," << cell.col << " is on the wrong layer";
  }
}

TEST_F(BoosterTest, ASawTipWithNothingToCutStillHandsTheGameBack) {
  prefs().SetInt("remove_all_connection", 1);
  GameProgressSnapshot saved = SmallGame();
  saved.connectors.clear();
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS}, saved);
  PanelNewBlockAppear::I().ShowPanel();
  TakeFreeUse("SAW");
  ExpectPlayGoesOn();
  EXPECT_EQ(prefs().GetInt("remove_all_connection"), 1);
}

TEST_F(BoosterTest, ASawTipThatOpensAsThePackagesSlideAwayKeepsItsHold) {
  prefs().SetInt("did_show_package", 1);
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS}, SmallGame());
  // The joined blocks rise as a new key opens the packages.
  Tap("StateGame.OnButtonPackageClicked");
  PanelNewBlockAppear::I().ShowPanel();
  game.Wait(5);
  Tap("Packages.OnButtonCloseClicked");
  ASSERT_TRUE(WaitForScreen("Tip"));
  game.Wait(1);
  EXPECT_EQ(Glance().session, "Tip");
  TakeFreeUse("SAW");
  ExpectPlayGoesOn();
  EXPECT_TRUE(Glance().connectors.empty());
}

TEST_F(BoosterTest, ARowPushedAsTheClocksTipComesInWaitsForIt) {
  GameProgressSnapshot saved = SmallGame();
  saved.highestNum = 12;
  saved.numBlock20 = 0;
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME,
               GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS},
              saved);
  ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "Tip"; }));
  // Its joined blocks would announce themselves over the tip.
  Board::I().PushNewRow(true);
  TakeFreeUse("CLOCK");
  ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "NewBlockAppear"; }));
  TakeFreeUse("SAW");
  ExpectPlayGoesOn();
}

TEST_F(BoosterTest, ARowThatEndsTheGameAsTheClocksTipComesInWaitsForIt) {
  prefs().SetInt("highestnumber_1", 12);
  PlayWithout({GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME}, FullGame(12));
  ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "Tip"; }));
  // There is no room for it: it would end the game under the tip.
  Board::I().PushNewRow(true);
  TakeFreeUse("CLOCK");
  ExpectPlayGoesOn();
  EXPECT_TRUE(WaitForScreen("Continue", 40)) << "once the countdown has run out";
}

// The tip's booster is tapped and the player leaves before its use ends, long enough to be taken
// Home: its free use ends there, as the use would have. A bought one is then paid for.
struct FreeUseCutShort {
  const char* name;
  std::string_view unlockKey;
  const char* stockKey;
  size_t slot;
  double leaveAfter;
};

class FreeUseCutShortTest : public BoosterTest,
                            public testing::WithParamInterface<FreeUseCutShort> {};

TEST_P(FreeUseCutShortTest, ALongAbsenceEndsItAndTheNextUseTakesFromTheStock) {
  const FreeUseCutShort& road = GetParam();
  GameProgressSnapshot saved = SmallGame();
  // The saw's tip comes with the first joined blocks, dealt above 10.
  if (road.slot == StateGame::kSawSlot) {
    saved.highestNum = 12;
    saved.numBlock20 = 0;
  }
  PlayWithout({road.unlockKey}, saved);
  TakeFreeUse(road.name);
  game.Wait(road.leaveAfter);
  game.Background(8000);
  ASSERT_TRUE(WaitForScreen("Home"));
  prefs().SetInt(road.stockKey, 1);
  OpenClassic();
  TapToPlay();
  EXPECT_FALSE(game.State().Shows("Free"));
  Tap(kBooster, road.slot);
  ExpectPlayGoesOn();
  EXPECT_EQ(prefs().GetInt(road.stockKey), 0);
  EXPECT_EQ(Glance().coins, 100);
}

INSTANTIATE_TEST_SUITE_P(
    , FreeUseCutShortTest,
    testing::Values(
        FreeUseCutShort{"CLOCK", GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME, "refill_time", 0, 0.2},
        FreeUseCutShort{"CLOCK", GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME, "refill_time", 0, 0.9},
        FreeUseCutShort{"SAW", GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS,
                        "remove_all_connection", 1, 0.2},
        FreeUseCutShort{"SAW", GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS,
                        "remove_all_connection", 1, 0.9},
        FreeUseCutShort{"SAW", GameData::KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS,
                        "remove_all_connection", 1, 1.5}),
    [](const auto& each) {
      return fmt::format("{}LeftAfter{}Tenths", each.param.name,
                         static_cast<int>(each.param.leaveAfter * 10));
    });

}  // namespace
}  // namespace tessory
