/*
 * Plays turns on the game screen through a scripted driver and checks what buttons, boosters and
 * popups do to the score, the stock, the countdown and the current screen. Preferences and saves
 * are written before the launch that reads them. Several tests tap at an awkward moment, such as a
 * row on its way or a block in hand, check that nothing opened, and tap again once the board has
 * settled. Two parameterized fixtures extend the basic one: the first holds a block until the row
 * falls due, the second taps while a released block slides back.
 */
#include <algorithm>

#include "board/board.h"
#include "board/turn/board_drag.h"
#include "foundation/core/event_dispatcher.h"
#include "session_fixture.h"

namespace tessory {
namespace {

constexpr char kBooster[] = "BoosterItem.OnBoosterClicked";
// Both boosters share one handler name, so these indexes tell their buttons apart.
constexpr size_t kClock = 0, kSaw = 1;

class GameScreenTest : public SessionTest {
 protected:
  // The count is never reset here, so a second check that still finds 1 shows that the sound was
  // not started again in between.
  int TimesPlayed(std::string_view sound) {
    return std::ranges::count(game.machine.audio.Streams(), sound,
                              &platform::RecordedAudio::Stream::name);
  }
};

TEST_F(GameScreenTest, ANewBestScoreIsCelebratedOnce) {
  GameProgressSnapshot saved = SmallGame();
  // Two 1s kept for a second merge. The 3s bring the score from 100 to 104, which only equals the
  // stored best and is already celebrated; the 1s then add 2, and 106 has to raise the best
  // without a second celebration.
  saved.blocks[{7, 4}].num = saved.blocks[{7, 5}].num = 1;
  prefs().SetInt("bestscore_1", 104);
  Play(saved);
  MergeThrees();
  // Tapped during the celebration, the pause button must do nothing; the same tap opens Pause at
  // the end of the test.
  Tap(kPause);
  game.Wait(1);
  EXPECT_EQ(Glance().screen, "Game");
  EXPECT_EQ(TimesPlayed("win"), 1);
  EXPECT_EQ(TimesPlayed("ConfettiCannons"), 1);

  game.Wait(4);
  game.Drag({{7, 5}, {7, 4}});
  game.Wait(1);
  EXPECT_EQ(GameData::GetHighScore(), 106);
  EXPECT_THAT(game.State().texts, testing::Contains("106").Times(2));
  EXPECT_EQ(TimesPlayed("win"), 1);
  Tap(kPause);
  EXPECT_TRUE(WaitForScreen("Pause"));
}

TEST_F(GameScreenTest, WithNoBestToBeatTheBestFollowsTheScoreQuietly) {
  Play();
  MergeThrees();
  game.Wait(1);
  EXPECT_THAT(game.State().texts, testing::Contains("104").Times(2));
  EXPECT_EQ(TimesPlayed("win"), 0);
}

TEST_F(GameScreenTest, TheClockRefillsTheCountdown) {
  prefs().SetInt("refill_time", 2);
  Play();
  const float full = Glance().countdown;
  // Uses up part of the dial first, as refilling a full one would show nothing.
  game.Wait(6);
  Tap(kBooster, kClock);
  EXPECT_EQ(Glance().session, "UseBooster");
  ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "Playing"; }, 5));
  EXPECT_GE(Glance().countdown, full);
  EXPECT_EQ(prefs().GetInt("refill_time"), 1);
  EXPECT_EQ(CountBlocks(), 6);
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(GameScreenTest, AClockInterruptedInFlightStillRefillsAndWaitsForATap) {
  prefs().SetInt("refill_time", 1);
  Play();
  Tap(kBooster, kClock);
  // Interrupts the clock in flight. After the return the countdown has to stand still through the
  // four seconds, until the prompt is tapped.
  game.Background(5);
  game.Wait(4);
  EXPECT_FALSE(CountdownRuns());
  Tap(kTapToContinue);
  game.Wait(0.5);
  EXPECT_EQ(Glance().session, "Playing");
  EXPECT_EQ(CountBlocks(), 6);
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(GameScreenTest, TheSawCutsTheConnectors) {
  prefs().SetInt("remove_all_connection", 1);
  Play();
  Tap(kBooster, kSaw);
  // The back key comes before the saw is done; the checks below expect the game still on its own
  // screen and the saw spent.
  game.Back();
  ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "Playing"; }, 10));
  game.Wait(1);
  EXPECT_EQ(Glance().screen, "Game");
  EXPECT_THAT(Glance().connectors, testing::IsEmpty());
  EXPECT_EQ(prefs().GetInt("remove_all_connection"), 0);
  MergeThrees();
  EXPECT_EQ(Glance().score, 104);
}

TEST_F(GameScreenTest, ABoosterOutOfStockLeadsToTheShop) {
  Play();
  Tap(kBooster, kClock);
  EXPECT_TRUE(WaitForScreen("Shop"));
  EXPECT_FALSE(CountdownRuns());
}

TEST_F(GameScreenTest, ThePushRowButtonPushesOneRow) {
  Play();
  Tap(kPushRow);
  game.Wait(1);
  EXPECT_EQ(CountBlocks(), 12);
}

TEST_F(GameScreenTest, ABoosterAskedForWithoutStockIsPaidInCoinsBeforeItFlies) {
  Play();
  // Leaves room for the refill to show: the saw's turn follows the clock's, and the dial must
  // still stand above this mark once both are over.
  game.Wait(6);
  const float before = Glance().countdown;
  for (const BoosterType type : {BoosterType::FreezeTime, BoosterType::RemoveAllConnector}) {
    // Posted directly, since a tap on a booster without stock leads to the shop instead.
    PostEvent(EventID::OnBoosterClicked, type);
    PostEvent(EventID::OnStateChanged, State::UseBooster);
    ASSERT_TRUE(game.WaitUntil([] { return Glance().session == "Playing"; }, 10));
  }
  EXPECT_EQ(Glance().coins, 20);
  EXPECT_TRUE(game.State().Shows("20"));
  EXPECT_GT(Glance().countdown, before);
  EXPECT_THAT(Glance().connectors, testing::IsEmpty());
}

TEST_F(GameScreenTest, APauseThatTheBoardRefusedDoesNotCostTheNextPrompt) {
  Play();
  Tap(kPushRow);
  // Lands while the pushed row is still coming in, so Pause does not open. The refused tap must
  // leave nothing behind that would keep the prompt away after the background.
  game.Tap(kPause);
  game.Wait(1);
  ASSERT_EQ(Glance().screen, "Game");
  game.Background(5);
  Tap(kTapToContinue);
  game.Wait(0.5);
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(GameScreenTest, TheWheelButtonWaitsOutARowOnItsWay) {
  constexpr char kWheel[] = "ButtonCountDownSpinWheel.OnButtonClicked";
  GameProgressSnapshot saved = SmallGame();
  // The tag sits on one of the two 3s, so their merge pays it and brings up the wheel button.
  saved.blocks[{kBottomRow, 1}].rewards.spinWheel = true;
  Play(saved);
  MergeThrees();
  ASSERT_TRUE(WaitForButton(kWheel));
  const int blocks = CountBlocks();
  Tap(kPushRow);
  game.Tap(kWheel);
  game.Wait(1.5);
  EXPECT_EQ(Glance().screen, "Game");
  EXPECT_EQ(CountBlocks(), blocks + kBoardCols);

  Tap(kWheel);
  ASSERT_TRUE(WaitForScreen("SpinWheel"));
  Tap("StateSpinwheel.OnCloseClicked");
  ASSERT_TRUE(WaitForScreen("Game"));
  EXPECT_EQ(Glance().session, "Playing");
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(GameScreenTest, TheFreeCoinButtonWaitsOutATurnThatHasYetToEnd) {
  constexpr char kFreeCoins[] = "ButtonCountdown.OnButtonClicked";
  // A 6 that falls into the gap when it is dragged over it.
  GameProgressSnapshot saved = SmallGame();
  // Empties the last column. The 6 stands on the 9 in row 6 and, dragged one cell to the right,
  // falls two rows to the bottom, so the turn is still running when the button is tapped.
  saved.blocks[{kBottomRow, 5}].num = 0;
  saved.blocks[{6, 4}].num = 6;
  saved.blocks[{7, 4}].num = 9;
  Play(saved);
  game.machine.clock.Advance(301);
  ASSERT_TRUE(WaitForButton(kFreeCoins));
  game.Drag({{6, 4}, {6, 5}});
  ASSERT_TRUE(Board::I().isPlayingAnim);
  game.Tap(kFreeCoins);
  EXPECT_EQ(Glance().session, "Playing");
  ASSERT_TRUE(game.WaitUntil([] { return Glance().still; }, 3));

  Tap(kFreeCoins);
  EXPECT_EQ(Glance().session, "FreeCoin");
  Tap("FreeCoin.OnCloseClicked");
  game.Wait(1);
  EXPECT_EQ(Glance().session, "Playing");
  EXPECT_TRUE(CountdownRuns());
}

// The small game, with its row due in two seconds; `full` adds a column up to the top, so that
// the row ends the game instead.
GameProgressSnapshot SmallGameAboutToRise(const Driver& game, bool full) {
  GameProgressSnapshot saved = SmallGame();
  saved.timeRemaining = 2;
  // The save has to look fresh: after a longer absence the dial would start anew instead of at two
  // seconds.
  saved.lastTimeSave = game.machine.clock.Now();
  if (full) {
    // Gives rows 0 to 7 the values 11 to 18. No two are equal, so nothing merges and the column
    // stays full.
    for (int row = 0; row < kBottomRow; ++row) saved.blocks[{row, kBoardCols - 1}].num = 11 + row;
  }
  return saved;
}

class BlockInHandTest : public GameScreenTest, public testing::WithParamInterface<bool> {
 protected:
  // Holds a 3 still until the row is due, which waits for it.
  void HoldUntilTheRowIsDue() {
    Play(SmallGameAboutToRise(game, GetParam()));
    HoldUntilDue();
  }

  void HoldUntilDue() {
    // Counted before the press, as the baseline for the row that follows the release. The wait
    // below allows 15 seconds because one caller starts the dial at 10.
    blocks = CountBlocks();
    game.Down(PixelOf({kBottomRow, 0}));
    ASSERT_TRUE(game.WaitUntil([] { return Glance().countdown <= 0; }, 15));
    game.Wait(0.5);
  }

  // The row, or the game over, that waited for the hold comes once it has ended.
  void ExpectTheRowToCome() {
    // The full board has no room for the row, so the game offers Continue instead. With room, the
    // board gains one block per column and comes to rest.
    if (GetParam()) {
      EXPECT_TRUE(WaitForScreen("Continue")) << "stuck on " << Glance().screen;
      return;
    }
    EXPECT_TRUE(game.WaitUntil([&] { return CountBlocks() == blocks + kBoardCols; }, 3));
    ASSERT_TRUE(game.WaitUntil([] { return Glance().still; }, 3));
    EXPECT_EQ(Glance().session, "Playing");
    EXPECT_TRUE(CountdownRuns());
  }

  int blocks = 0;
};

TEST_P(BlockInHandTest, TheBackKeyWaitsForTheHoldToEnd) {
  // A failed ASSERT inside a helper returns from that helper alone; this wrapper ends the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(HoldUntilTheRowIsDue());
  game.Back();
  game.Wait(0.5);
  EXPECT_EQ(Glance().screen, "Game");
  game.Up();
  ExpectTheRowToCome();
}

// As when a frame stalls: the tap lands while the released block slides back to its cell.
TEST_P(BlockInHandTest, ATapAsTheBlockSlidesBackOpensNothing) {
  constexpr char kFreeCoins[] = "ButtonCountdown.OnButtonClicked";
  prefs().SetInt("remove_all_connection", 1);
  // The explicit size_t gives both pairs the same type, which the braced list needs for its
  // deduction; a plain 0 would make the first a pair with int and not compile.
  for (const auto& [button, n] : {std::pair{kFreeCoins, size_t{0}}, std::pair{kBooster, kSaw}}) {
    SCOPED_TRACE(button);
    GameProgressSnapshot saved = SmallGameAboutToRise(game, GetParam());
    // Ten seconds instead of two, so that the button can appear and be located before the dial
    // runs out.
    saved.timeRemaining = 10;
    Play(saved);
    game.machine.clock.Advance(301);
    ASSERT_TRUE(WaitForButton(button));
    // Found before the hold, so the later tap needs no lookup while the block slides.
    const PixelPoint at = *game.FindButton(button, n);
    ASSERT_NO_FATAL_FAILURE(HoldUntilDue());
    game.Up();
    ASSERT_TRUE(Board::I().drag().IsLanding());
    game.TapAt(at);
    EXPECT_EQ(Glance().session, "Playing");
    ExpectTheRowToCome();
    game.Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(, BlockInHandTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "FullBoard" : "WithRoom"; });

// A button that leaves the game or plays a turn of its own, tapped as a released block slides
// back to its cell: it would open over the block, or skip the tutorial under it.
struct SlideBackButton {
  // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
  // digits or underscores.
  const char* name;
  const char* button;
  bool inTutorial;
};

// The tap's press comes as the block slides back, and its click either then too or once it has
// landed.
class SlideBackTest : public GameScreenTest,
                      public testing::WithParamInterface<std::tuple<SlideBackButton, bool>> {
 protected:
  void Start(const SlideBackButton& row) {
    if (row.inTutorial) {
      prefs().SetInt("did_complete_tutorial", 1);
      Launch();
      return;
    }
    prefs().SetInt("did_show_package", 1);
    // Endless is open, for the mode button.
    prefs().SetInt("highestnumber_1", 25);
    prefs().SetString("gameprogress_0", SmallGame().ToJson());
    Play();
  }

  // Whether the game has left the state it was in.
  bool HasMoved() const {
    // Compares with what the test stored before the press. The block count is there for the row
    // button, which adds a row without leaving the game screen.
    return Glance().screen != "Game" || Glance().session != session_ || CountBlocks() != blocks_;
  }

  std::string session_;
  int blocks_ = 0;
};

TEST_P(SlideBackTest, ATapAsTheBlockSlidesBackDoesNothing) {
  const auto& [row, clickedOnceLanded] = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(row));
  ASSERT_TRUE(WaitForButton(row.button));
  session_ = Glance().session;
  blocks_ = CountBlocks();
  const PixelPoint at = *game.FindButton(row.button);
  game.Down(PixelOf({kBottomRow, 0}));
  game.Wait(0.3);
  game.Up();
  // One frame uses up part of the slide, so the press still comes during it but the click after
  // the landing. The assert below makes sure that the press is not late too.
  if (clickedOnceLanded) game.Frame();
  ASSERT_TRUE(Board::I().drag().IsLanding());
  game.TapAt(at);
  game.Wait(1);
  ASSERT_FALSE(HasMoved()) << "on " << Glance().screen << " with the session " << Glance().session
                           << " and " << CountBlocks() << " blocks";

  // Without this second tap, a button that never works would pass the test.
  Tap(row.button);
  game.Wait(1);
  EXPECT_TRUE(HasMoved()) << "the button works once the block is down";
}

INSTANTIATE_TEST_SUITE_P(
    , SlideBackTest,
    testing::Combine(
        testing::Values(SlideBackButton{"Shop", "StateGame.OnShopClicked", false},
                        SlideBackButton{"Packages", "StateGame.OnButtonPackageClicked", false},
                        SlideBackButton{"Mode", "StateGame.OnChooseModeClicked", false},
                        SlideBackButton{"PushRow", kPushRow, false},
                        SlideBackButton{"TutorialSkip", "StateGame.SkipTutorial", true}),
        testing::Bool()),
    [](const auto& test) {
      // Gives names such as PushRow_ClickedOnceLanded; five buttons with two timings make ten
      // tests.
      return fmt::format("{}_{}", std::get<0>(test.param).name,
                         std::get<1>(test.param) ? "ClickedOnceLanded" : "ClickedAsItSlides");
    });

TEST_F(GameScreenTest, TheModeButtonNeedsEndlessAndHoldsTheGameWhileItsChoiceIsOpen) {
  constexpr char kMode[] = "StateGame.OnChooseModeClicked";
  Play();
  EXPECT_FALSE(game.State().HasButton(kMode));
  prefs().SetInt("highestnumber_1", 25);
  // The suffix 0 belongs to Endless and 1 to the classic game. Both saves start at 100, and the
  // merge below takes only the classic one to 104, so the final scores tell the two games apart.
  prefs().SetString("gameprogress_0", SmallGame().ToJson());
  Relaunch();
  OpenClassic();
  TapToPlay();
  MergeThrees();

  for (const char* wayOut : {"StateChooseMode.OnCloseClicked", kPause}) {
    Tap(kMode);
    ASSERT_TRUE(WaitForScreen("ChooseMode"));
    EXPECT_FALSE(CountdownRuns());
    Tap(wayOut);
    ASSERT_TRUE(WaitForScreen("Game"));
    EXPECT_TRUE(CountdownRuns());
  }

  EXPECT_TRUE(game.State().Shows("x 2"));
  Tap(kMode);
  Tap("StateChooseMode.ChooseModeEndless");
  TapToPlay();
  EXPECT_TRUE(game.State().Shows("Best"));
  EXPECT_EQ(Glance().score, 100);
  EXPECT_TRUE(CountdownRuns());
  EXPECT_EQ(GameProgressSnapshot::FromJson(prefs().GetString(kClassicSave))->score, 104);
}

TEST_F(GameScreenTest, EndlessKeepsThisGamesHighestNumberThroughAThemeRefresh) {
  GameProgressSnapshot saved = SmallGame();
  saved.highestNum = 12;
  saved.numBlock20 = 0;
  prefs().SetString("gameprogress_0", saved.ToJson());
  prefs().SetInt("highestnumber_1", 25);
  // This game's 12, the classic 25 and the Endless record of 30 all differ, so the number on the
  // screen reveals where it was read from.
  prefs().SetInt("highestnumber_0", 30);
  prefs().SetInt("firstTimePlayEndless", 1);
  prefs().SetInt("did_show_package", 1);
  SkipTutorials();
  Launch();
  ASSERT_TRUE(WaitForScreen("Home"));
  // The popup may or may not come, so its absence is no failure.
  if (WaitForButton("PopUpDailyBonus.OnCloseButtonClicked", 3)) {
    Tap("PopUpDailyBonus.OnCloseButtonClicked");
  }
  Tap("StateHome.ChooseModeEndless");
  game.Wait(1);
  TapToPlay();
  const auto showsHighest = [this](std::string_view value) {
    return std::ranges::count(game.State().texts, value) > 0;
  };
  ASSERT_TRUE(showsHighest("12"));

  Tap("StateGame.OnButtonPackageClicked");
  Tap("Packages.OnButtonCloseClicked");
  ASSERT_TRUE(WaitForScreen("Game"));
  game.Wait(1);
  EXPECT_TRUE(showsHighest("12"));
  EXPECT_FALSE(showsHighest("30"));
  EXPECT_TRUE(game.State().Shows("Best"));
}

}  // namespace
}  // namespace tessory
