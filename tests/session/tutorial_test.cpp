#include <regex>

#include "session_fixture.h"

namespace tessory {
namespace {

constexpr char kSkip[] = "StateGame.SkipTutorial";
constexpr char kFreeCoins[] = "ButtonCountdown.OnButtonClicked";
// The free-coin button's hidden period, on the device's clock.
constexpr double kCoinsHidden = 300;

class TutorialTest : public SessionTest {
 protected:
  void PlayTheSixMoves() {
    const std::vector<std::vector<Cell>> moves{
        {{8, 0}, {7, 0}, {7, 2}, {8, 2}}, {{8, 1}, {8, 2}}, {{7, 5}, {7, 3}, {8, 3}},
        {{8, 2}, {7, 2}, {7, 5}, {8, 5}}, {{8, 4}, {8, 5}}, {{8, 3}, {8, 5}}};
    for (const std::vector<Cell>& move : moves) {
      game.Drag(move);
      game.Wait(1);
    }
  }

  void ExpectARunningGame() {
    EXPECT_EQ(Glance().session, "Playing");
    EXPECT_EQ(prefs().GetInt("finishTutorial"), 1);
    EXPECT_TRUE(CountdownRuns());
    EXPECT_TRUE(game.State().HasButton(kPause));
    EXPECT_FALSE(game.State().HasButton(kSkip));
  }

  void ReplayFromPause() {
    Play();
    MergeThrees();
    before_ = Glance();
    Tap(kPause);
    Tap("StatePause.OnTutorialClicked");
    ASSERT_TRUE(WaitForButton(kSkip));
    ASSERT_EQ(Glance().session, "Tutorial");
  }

  // A break of a second that many frames after the tap on pause. False if it came before the pause
  // did, which leaves the game waiting on "Tap to continue".
  bool PauseWithABreakAfter(int frames) {
    Play();
    MergeThrees();
    before_ = Glance();
    Tap(kPause);
    for (int frame = 0; frame < frames; ++frame) game.Frame();
    game.Background(1);
    return WaitForScreen("Pause");
  }

  // Which would start the countdown under the tutorial: it would run on under the "Tap to play"
  // that the skip brings, and open the clock's tip there, out of reach of the clock.
  void SkipWithoutTapToContinue() {
    EXPECT_FALSE(game.FindButton(kTapToContinue));
    if (game.FindButton(kTapToContinue)) Tap(kTapToContinue);
    Tap(kSkip);
    ASSERT_TRUE(WaitForButton(kTapToPlay));
    const float dial = Glance().countdown;
    game.Wait(3);
    EXPECT_EQ(Glance().countdown, dial);
    ExpectThePausedGameBack();
  }

  void ExpectThePausedGameBack() {
    game.Wait(2);
    TapToPlay();
    EXPECT_EQ(Glance().board, before_.board);
    EXPECT_EQ(Glance().score, before_.score);
    ExpectARunningGame();
  }

 private:
  Observation before_;
};

TEST_F(TutorialTest, AFreshInstallIsTaughtAndPlaysOnWithItsLastBlock) {
  Launch();
  EXPECT_EQ(Glance().session, "Tutorial");
  EXPECT_THAT(game.State().buttons, testing::IsEmpty());
  EXPECT_TRUE(game.State().Shows("Drag"));

  PlayTheSixMoves();
  ASSERT_TRUE(WaitForButton(kTapToPlay));
  EXPECT_TRUE(game.State().Shows("Can you merge to 25?"));
  EXPECT_EQ(Glance().score, 0);
  EXPECT_FALSE(CountdownRuns());

  TapToPlay();
  EXPECT_EQ(Glance().board[7][5], 6);
  EXPECT_EQ(CountBlocks(), 7);
  EXPECT_EQ(prefs().GetInt("did_complete_tutorial"), 1);
  EXPECT_FALSE(game.State().Shows("GOAL"));
  ExpectARunningGame();
}

TEST_F(TutorialTest, QuittingHalfwaySavesNothingAndTeachesAgain) {
  Launch();
  const auto dealt = Glance().board;
  game.Drag({{8, 0}, {7, 0}, {7, 2}, {8, 2}});
  game.Background(5);
  Relaunch();
  EXPECT_EQ(prefs().GetString(kClassicSave), "");
  EXPECT_EQ(Glance().board, dealt);
}

TEST_F(TutorialTest, APlayerWhoKnowsItSkipsIntoANewGame) {
  prefs().SetInt("did_complete_tutorial", 1);
  Launch();
  Tap(kSkip);
  game.Wait(2);
  TapToPlay();
  EXPECT_GE(CountBlocks(), 12);
  ExpectARunningGame();
}

TEST_F(TutorialTest, SkippingKeepsTheGameOfAVersionWithoutModes) {
  prefs().SetInt("did_complete_tutorial", 1);
  prefs().SetString("gameprogress", SmallGame().ToJson());
  Launch();
  Tap(kSkip);
  game.Wait(4);
  TapToPlay();
  EXPECT_EQ(Glance().score, 100);
  EXPECT_EQ(prefs().GetString("gameprogress"), "");
}

TEST_F(TutorialTest, AReplayFromPauseEndsInThePausedGame) {
  ReplayFromPause();
  PlayTheSixMoves();
  ExpectThePausedGameBack();
}

TEST_F(TutorialTest, ASkippedReplayEndsInThePausedGame) {
  ReplayFromPause();
  Tap(kSkip);
  ExpectThePausedGameBack();
}

// A break in the frame that the pause ends its way in leaves "Tap to continue" under it, for the
// paused game. The replay must not offer it.
class BreakAsThePauseOpensTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(BreakAsThePauseOpensTest, AReplayAfterItLeavesTheCountdownToTapToPlay) {
  if (!PauseWithABreakAfter(GetParam())) {
    EXPECT_TRUE(game.FindButton(kTapToContinue));
    return;
  }
  Tap("StatePause.OnTutorialClicked");
  ASSERT_TRUE(WaitForButton(kSkip));
  SkipWithoutTapToContinue();
}

// In frames after the tap on pause: those of its way in and after.
INSTANTIATE_TEST_SUITE_P(Frames, BreakAsThePauseOpensTest, testing::Range(0, 31, 1));

TEST_F(TutorialTest, ThePromptAfterASkipWaitsUntilThePausedGameIsBack) {
  ReplayFromPause();
  Tap(kSkip);
  ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton(kTapToPlay).has_value(); }));
  game.Tap(kTapToPlay);
  game.Background(1);
  EXPECT_THAT(prefs().GetString(kClassicSave), testing::HasSubstr("104"));
  EXPECT_EQ(CountBlocks(), 5);
}

TEST_F(TutorialTest, AReplayFromHomeTakesItsTimeAndEndsAtHome) {
  SkipTutorials();
  prefs().SetString(kClassicSave, SmallGame().ToJson());
  Launch();
  Tap("PopUpDailyBonus.OnCloseButtonClicked");
  Tap("StateHome.OnTutorialClicked");
  ASSERT_TRUE(WaitForButton(kSkip));
  const int dealt = CountBlocks();
  game.Drag({{8, 0}, {7, 0}, {8, 0}});
  game.Wait(40);
  EXPECT_EQ(CountBlocks(), dealt);
  PlayTheSixMoves();
  OpenClassic();
  TapToPlay();
  EXPECT_EQ(Glance().score, 100);
  ExpectARunningGame();
}

class CoinButtonInTheTutorialTest;

struct CoinsRoad {
  const char* name;
  // Up to the tutorial, with the device's clock past the button's hidden period.
  void (CoinButtonInTheTutorialTest::*start)();
  bool endsAtHome;
};

// The free-coin button's press waits for the tutorial's end, so the tutorial must not show it.
class CoinButtonInTheTutorialTest : public TutorialTest,
                                    public testing::WithParamInterface<CoinsRoad> {
 public:
  void FirstLaunch() {
    Launch();
    game.machine.clock.Advance(kCoinsHidden + 1);
  }

  void FromHome() {
    SkipTutorials();
    Launch();
    Tap("PopUpDailyBonus.OnCloseButtonClicked");
    game.machine.clock.Advance(kCoinsHidden + 1);
    game.Wait(1);
    Tap("StateHome.OnTutorialClicked");
    ASSERT_TRUE(WaitForButton(kSkip));
  }

  // With the button showing as the pause opens.
  void FromPause() {
    Play();
    game.machine.clock.Advance(kCoinsHidden + 1);
    ASSERT_TRUE(WaitForButton(kFreeCoins));
    Tap(kPause);
    Tap("StatePause.OnTutorialClicked");
    ASSERT_TRUE(WaitForButton(kSkip));
  }

 protected:
  // Under the goal it is out of reach, but its countdown can be seen.
  bool ACountdownShows() {
    static const std::regex kTime(R"(\d\d:\d\d)");
    const Observation seen = game.State();
    return seen.HasButton(kFreeCoins) ||
           std::ranges::any_of(
               seen.texts, [](const std::string& text) { return std::regex_match(text, kTime); });
  }

  // Watches every frame of the six moves, and of the goal that follows until play can resume.
  void PlayItWatchingTheButton() {
    game.afterFrame = [this] { seen_ = seen_ || ACountdownShows(); };
    PlayTheSixMoves();
    EXPECT_TRUE(game.WaitUntil(
        [] { return Glance().screen == "Home" || Observe().HasButton(kTapToPlay); }));
    game.Wait(2);
    game.afterFrame = nullptr;
    EXPECT_FALSE(seen_) << "the free-coin button shows on the tutorial";
  }

  // Its own hidden period begins as play does.
  void ExpectItBackOnItsTime() {
    ExpectARunningGame();
    game.machine.clock.Advance(kCoinsHidden - 10);
    game.Wait(1);
    EXPECT_FALSE(game.FindButton(kFreeCoins));
    game.machine.clock.Advance(11);
    EXPECT_TRUE(WaitForButton(kFreeCoins, 2)) << "the free-coin button is not back on its time";
  }

 private:
  bool seen_ = false;
};

TEST_P(CoinButtonInTheTutorialTest, StaysAwayAndComesBackOnItsTime) {
  ASSERT_NO_FATAL_FAILURE((this->*GetParam().start)());
  PlayItWatchingTheButton();
  if (GetParam().endsAtHome) OpenClassic();
  TapToPlay();
  ExpectItBackOnItsTime();
}

INSTANTIATE_TEST_SUITE_P(
    , CoinButtonInTheTutorialTest,
    testing::Values(CoinsRoad{"FirstLaunch", &CoinButtonInTheTutorialTest::FirstLaunch, false},
                    CoinsRoad{"FromHome", &CoinButtonInTheTutorialTest::FromHome, true},
                    CoinsRoad{"FromPause", &CoinButtonInTheTutorialTest::FromPause, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tessory
