// Ways in which the game once trapped or robbed a player, and a short hunt for new ones.
#include "monkey/monkey.h"
#include "screens/state_manager.h"
#include "session/session_fixture.h"

namespace tessory {
namespace {

constexpr char kOpenShop[] = "StateGame.OnShopClicked";
constexpr char kCloseShop[] = "StateShop.OnCloseClicked";
// In seconds, a little over two hours and thirteen minutes.
constexpr double kLongAbsence = 8000;

using TrapsTest = SessionTest;

// Home's buttons, and the screen that each leads to.
constexpr struct {
  // The loops below unpack these two by position, so their order matters.
  const char* button;
  const char* screen;
} kHomeWays[] = {{"StateHome.OnButtonPackagesClicked", "Package"},
                 {"StateHome.OnButtonShopClicked", "Shop"},
                 {"StateHome.ChooseModeClassic", "Game"}};

TEST_F(TrapsTest, AScreenReopenedAsSoonAsPossibleStays) {
  SkipTutorials();
  Launch();
  Tap("PopUpDailyBonus.OnCloseButtonClicked");
  Tap("StateHome.OnButtonShopClicked");
  Tap(kCloseShop);
  ASSERT_TRUE(
      game.WaitUntil([&] { return game.FindButton("StateHome.OnButtonShopClicked").has_value(); }));
  // Tapped as soon as the button can be found again, when the shop has only just closed. Two
  // seconds later the shop must still be there, not hidden by the end of its own closing.
  game.Tap("StateHome.OnButtonShopClicked");
  game.Wait(2);
  EXPECT_TRUE(game.State().HasButton(kCloseShop));
}

TEST_F(TrapsTest, TheShieldHoldsThroughASwitch) {
  Play();
  Tap(kPause);
  // Lifting the shield by hand in the middle of the switch must not bring back any button, and the
  // switch must still arrive.
  StateManager::I().DisableShield();
  EXPECT_THAT(game.State().buttons, testing::IsEmpty());
  EXPECT_TRUE(WaitForScreen("Pause"));
}

TEST_F(TrapsTest, TheShopCannotBeOpenedAsTheTutorialBegins) {
  Play();
  // The place is noted while the button can still be found; later taps go to the bare pixel,
  // whether or not a button is there. Sixty of them spread over the start of the tutorial.
  const PixelPoint plus = *game.FindButton(kOpenShop);
  Tap(kPause);
  Tap("StatePause.OnTutorialClicked");
  for (int taps = 0; taps < 60; ++taps) game.TapAt(plus);
  EXPECT_EQ(Glance().screen, "Game");
  EXPECT_EQ(Glance().session, "Tutorial");
}

TEST_F(TrapsTest, ALongAbsenceWhileTheShopClosesKeepsTheGame) {
  game.SetAds(AdsMode::Normal);
  Play();
  // An equal count at the end shows that the board was not emptied or dealt again during the
  // absence.
  const int blocks = CountBlocks();
  Tap(kOpenShop);
  Tap(kCloseShop);
  game.Background(kLongAbsence);
  Tap("FreeCoin.OnCloseClicked");
  ASSERT_TRUE(WaitForScreen("Game"));
  EXPECT_EQ(CountBlocks(), blocks);
}

TEST_F(TrapsTest, ALongAbsenceBeforeTheTutorialHasHandedOverKeepsItsPrompt) {
  Play();
  Tap(kPause);
  Tap("StatePause.OnTutorialClicked");
  Tap("StateGame.SkipTutorial");
  // Short enough that the tutorial has been skipped but its handover is not yet over when the game
  // goes to the background.
  game.Wait(2);
  game.Background(kLongAbsence);
  TapToPlay();
  EXPECT_EQ(Glance().score, SmallGame().score);
  EXPECT_TRUE(CountdownRuns());
}

TEST_F(TrapsTest, HomeAnswersTheFirstTouchThatReachesIt) {
  SkipTutorials();
  // Claimed beforehand, so that the daily bonus does not lie over Home and take the touch meant
  // for its button.
  ClaimTodaysBonus();
  for (const auto& [button, screen] : kHomeWays) {
    game.Launch();
    ASSERT_TRUE(game.WaitUntil([&] { return game.FindButton(button).has_value(); }));
    // A single tap with no second try, so a touch that Home swallows fails the wait below.
    game.Tap(button);
    EXPECT_TRUE(WaitForScreen(screen, 5)) << "on " << Glance().screen << " after " << button;
    game.Quit();
  }
}

TEST_F(TrapsTest, HomeTakesNoTouchWhileItEnters) {
  SkipTutorials();
  ClaimTodaysBonus();
  for (const auto& [button, screen] : kHomeWays) {
    Launch();
    ASSERT_TRUE(WaitForButton(button));
    // Read before the entry starts again, because the tap must land while Home may not offer the
    // button.
    const PixelPoint at = *game.FindButton(button);
    // Its entry at the launch, which drops any switch asked for until it is over.
    StateManager::I().LoadDefaultState("Home");
    game.TapAt(at);
    EXPECT_TRUE(WaitForButton(button, 2)) << "Home hid itself after " << button;
    // The early tap had to be dropped without harm; this one, after the entry, has to work.
    Tap(button);
    EXPECT_TRUE(WaitForScreen(screen, 5)) << "on " << Glance().screen << " after " << button;
    game.Quit();
  }
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, FindsNothingInFiveMinutes) {
  Log::SetEnabled(false);
  Monkey monkey(GetParam());
  // The 300 seconds are five minutes of play. An empty result means nothing was found; otherwise
  // the trail shows the way to the fault.
  EXPECT_EQ(monkey.Run(300), "") << testing::PrintToString(monkey.Trail());
}
// The end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 9));

}  // namespace
}  // namespace tessory
