#include "foundation/constant.h"
#include "menus_fixture.h"
#include "screens/compliment/reward_multiplier.h"
#include "screens/state_manager.h"

namespace tessory {
namespace {

constexpr char kNext[] = "Compliment.OnButtonNextClicked";
constexpr char kClaim[] = "StateGetReward.OnClaimClicked";
constexpr char kBonus[] = "StateGetReward.OnClaimBonusClicked";

TEST(MultiplierBar, BandsIncludeTheirLeftEdge) {
  const struct {
    int option;
    float x;
    int multiplier;
  } cases[] = {{0, 0, 5},    {0, -37.6f, 5}, {0, 37.6f, 4}, {0, -95, 4},  {0, 95, 3}, {0, 149, 2},
               {0, -170, 2}, {1, 30, 4},     {1, 100, 3},   {1, -136, 2}, {7, 30, 5}, {-1, 30, 5}};
  for (const auto& [option, x, multiplier] : cases) {
    EXPECT_EQ(kMultiplierBars[MultiplierBarIndex(option)].MultiplierAt(x), multiplier)
        << option << " at " << x;
  }
}

class ComplimentTest : public MenusTest {
 protected:
  // A player who has rated takes the plain route.
  ComplimentTest() { prefs().SetInt("rate", 1); }

  void ReachReward() {
    Play();
    Merge();
    Tap(kNext);
    ASSERT_TRUE(WaitForButton(kClaim));
    coins = Glance().coins;
  }

  int coins = 0;
};

TEST_F(ComplimentTest, APlainClaimPaysOnceHoweverOftenItIsTapped) {
  ReachReward();
  const PixelPoint claim = *game.FindButton(kClaim);
  while (Glance().screen == "GetReward") game.TapAt(claim);
  ExpectRunningGame();
  EXPECT_EQ(Glance().coins, coins + 10);
  EXPECT_EQ(prefs().GetInt("PiggyBankProgress", 0), 50);
}

TEST_F(ComplimentTest, AWatchedVideoPaysWhatTheButtonSaid) {
  ReachReward();
  ASSERT_TRUE(WaitForText("Claim x5"));
  game.Tap(kBonus);
  game.Wait(6.5);
  Tap("Overlay.Close");
  ExpectRunningGame();
  EXPECT_EQ(Glance().coins, coins + 50);
}

TEST_F(ComplimentTest, AVideoThatIsAbandonedOrFailsPaysNothingAndTheNeedleSwingsOn) {
  ReachReward();
  for (const AdsMode mode : {AdsMode::Normal, AdsMode::Fail}) {
    game.SetAds(mode);
    Tap(kBonus);
    game.Wait(1);
    game.Back();
    EXPECT_TRUE(WaitForText("Claim x3") && WaitForText("Claim x5"));
    EXPECT_EQ(Glance().coins, coins);
    game.Wait(3);
  }
  Tap(kClaim);
  ExpectRunningGame();
}

TEST_F(ComplimentTest, WithoutAVideoOnlyThePlainClaimWorks) {
  game.SetAds(AdsMode::None);
  ReachReward();
  EXPECT_FALSE(Observe().HasButton(kBonus));
  Tap(kClaim);
  ExpectRunningGame();
}

TEST_F(ComplimentTest, AnAbsenceAsThePiggyBankComesDoesNotStrandThePlayer) {
  ReachReward();
  Tap(kClaim);
  ASSERT_TRUE(game.WaitUntil([] { return !Glance().popups.empty(); }));
  game.Background(10);
  ASSERT_TRUE(WaitForScreen("Game"));
  ExpectRunningGame();
}

TEST_F(ComplimentTest, ANearlyFullPiggyBankCountsUpToItsCap) {
  prefs().SetInt("PiggyBankProgress", 580);
  ReachReward();
  Tap(kClaim);
  EXPECT_TRUE(WaitForText("550") && WaitForText("600"));
  EXPECT_EQ(prefs().GetInt("PiggyBankProgress", 0), 600);
}

TEST_F(ComplimentTest, AFullPiggyBankSaysSo) {
  prefs().SetInt("PiggyBankProgress", 600);
  ReachReward();
  Tap(kClaim);
  EXPECT_TRUE(WaitForText("FULL"));
  ExpectRunningGame();
}

TEST_F(ComplimentTest, TheRatingPromptComesOnceADay) {
  prefs().DeleteKey("rate");
  ReachReward();
  Tap(kClaim);
  Tap("StateRateUs.OnLaterClicked");
  ExpectRunningGame();

  game.Quit();
  ReachReward();
  Tap(kClaim);
  ExpectRunningGame();

  game.Quit();
  game.machine.clock.Advance(24 * 3600);
  ReachReward();
  Tap(kClaim);
  Tap("StateRateUs.OnRateClicked");
  ExpectRunningGame();
  EXPECT_EQ(prefs().GetInt("rate", 0), 1);
}

TEST_F(ComplimentTest, TheFirstGoalBlockUnlocksEndlessWhichThenPlays) {
  prefs().DeleteKey("rate");
  game.SetAds(AdsMode::None);
  Play(OneMoveFrom(25));
  Merge();
  EXPECT_TRUE(WaitForText("Congratulation!") && WaitForText("12:35"));
  Tap(kNext);
  Tap(kClaim);
  EXPECT_TRUE(WaitForText("Endless Mode is unlocked!"));
  Tap("PopUpNoti.OnCloseClicked");
  ExpectRunningGame();

  Pause();
  Tap("StatePause.OnChooseModeClicked");
  Tap("StateChooseMode.ChooseModeEndless");
  game.Wait(2);
  if (game.FindButton("StateGame.OnTapToPlay")) TapToPlay();
  ExpectRunningGame();
  EXPECT_EQ(prefs().GetInt("mode", 1), 0);
}

// A praise that the player leaves is offered again after the relaunch, whose launch has unlocked
// Endless from the stored goal block by then. It still takes the road that it would have taken:
// the message when Endless was locked as the goal block was made, and that message only once.
TEST_F(ComplimentTest, TheFirstGoalBlocksPraiseOfferedAgainAnnouncesEndlessOnce) {
  enum class Leaving { None, Quit, Kill, BackgroundThenKill };
  const struct {
    const char* name;
    Leaving leaving;
    // Else as the praise shows, before Next.
    bool leavesAtTheReward;
    bool isEndlessOpen;
  } roads[] = {
      {"unbroken", Leaving::None, true, false},
      {"a quit at the reward", Leaving::Quit, true, false},
      {"a kill at the reward", Leaving::Kill, true, false},
      {"a kill at the praise", Leaving::Kill, false, false},
      {"Home, then a kill in the background, at the reward", Leaving::BackgroundThenKill, true,
       false},
      {"a quit at the reward, Endless open before", Leaving::Quit, true, true},
  };
  const auto openClassic = [this] {
    LaunchToHome();
    Tap("StateHome.ChooseModeClassic");
    TapToPlay();
  };
  game.SetAds(AdsMode::None);
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    prefs().DeleteAll();
    SkipTutorials();
    prefs().SetInt("rate", 1);
    prefs().SetInt("coin", 100);
    if (road.isEndlessOpen) UnlockEndless();
    Play(OneMoveFrom(25));
    Merge();
    ASSERT_TRUE(WaitForButton(kNext));
    if (road.leavesAtTheReward) {
      Tap(kNext);
      ASSERT_TRUE(WaitForButton(kClaim));
    }
    if (road.leaving != Leaving::None) {
      if (road.leaving == Leaving::BackgroundThenKill) game.Background(1);
      road.leaving == Leaving::Quit ? game.Quit() : game.Kill();
      openClassic();
      ASSERT_TRUE(WaitForText("Congratulation!")) << "offered again";
      Tap(kNext);
    }
    Tap(kClaim);
    if (!road.isEndlessOpen) {
      ASSERT_TRUE(WaitForText("Endless Mode is unlocked!"));
      EXPECT_THAT(Glance().popups, testing::Contains("PopupNoti"));
      Tap("PopUpNoti.OnCloseClicked");
    }
    ExpectRunningGame();
    EXPECT_EQ(prefs().GetInt("coin"), 110);
    EXPECT_EQ(prefs().GetInt("unlockedEndlessMode"), 1);

    // Paid and announced: the game that goes on owes neither.
    game.Quit();
    openClassic();
    ExpectRunningGame();
    EXPECT_EQ(prefs().GetInt("coin"), 110);
    game.Quit();
  }
}

// The unlock message's close restarts the dial during its own switch to the game, where the game
// over that the tick asks for would be dropped.
TEST_F(ComplimentTest, TheFirstGoalBlockJustBeforeARowThatEndsTheGameLeadsToTheContinue) {
  game.SetAds(AdsMode::None);
  GameProgressSnapshot saved = OneMoveFrom(25);
  saved.timeRemaining = 3;
  saved.lastTimeSave = game.machine.clock.Now();
  // A column up to the top, so that the next row ends the game.
  for (int row = 0; row < kBottomRow; ++row) saved.blocks[{row, kBoardCols - 1}].num = 11 + row;
  Play(saved);
  // The row falls due as the message closes.
  ASSERT_TRUE(game.WaitUntil([] { return Glance().countdown < 0.3f; }, 5));
  Merge();
  Tap(kNext);
  Tap(kClaim);
  ASSERT_TRUE(WaitForText("Endless Mode is unlocked!"));
  Tap("PopUpNoti.OnCloseClicked");
  EXPECT_TRUE(WaitForScreen("Continue"))
      << "stuck on " << Glance().screen << " at " << Glance().countdown;
  EXPECT_EQ(prefs().GetInt("unlockedEndlessMode", 0), 1);
}

// The 10 shortens the interval to 14 s, while the dial runs on from the row's 15.
TEST_F(ComplimentTest, TheFirst10JustAfterARowKeepsItsDialThroughAQuit) {
  GameProgressSnapshot saved = OneMoveFrom(10);
  saved.timeRemaining = 1;
  saved.lastTimeSave = game.machine.clock.Now();
  Play(saved);
  ASSERT_TRUE(game.WaitUntil([] { return Glance().board[7][0] == 9; }, 3));
  // Touches wait for the row to slide in.
  ASSERT_TRUE(game.WaitUntil([] { return Glance().still; }, 1));
  game.Drag({{7, 0}, {7, 1}});
  Tap(kNext);
  Tap(kClaim);
  ASSERT_TRUE(WaitForButton("StateGame.OnButtonPauseClicked"));
  Pause();
  ASSERT_TRUE(WaitForScreen("Pause"));
  const auto kept = GameProgressSnapshot::FromJson(prefs().GetString("gameprogress_1"));
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->highestNum, 10);
  ASSERT_GT(kept->timeRemaining, 14);

  game.Quit();
  LaunchToHome();
  Tap("StateHome.ChooseModeClassic");
  ASSERT_TRUE(WaitForButton("StateGame.OnTapToPlay"));
  EXPECT_FLOAT_EQ(Glance().countdown, kept->timeRemaining);
}

TEST_F(ComplimentTest, TheFifthGoalBlockShowsTheCount) {
  UnlockEndless();
  Play(OneMoveFrom(25, 4));
  Merge();
  EXPECT_TRUE(WaitForText("5x"));
  Tap(kNext);
  Tap(kClaim);
  ExpectRunningGame();
}

// The key that the goal block's merge frees opens the packages, and the praise waits for them to
// close. They are left for the shop, and a long absence sends the game home, its goal block back to
// the pool with the rest. The next game draws its blocks from there, and must not be praised.
class WithdrawnPraiseTest : public ComplimentTest, public testing::WithParamInterface<int> {
 protected:
  void LeaveAPraiseWaitingForHome(int earlierGoalBlocks) {
    constexpr int kThemesTab = 0;
    GameProgressSnapshot saved = OneMoveFrom(25, earlierGoalBlocks);
    saved.blocks[{kBottomRow, 1}].rewards.key = true;
    // Too few for a theme, which leads to the shop.
    prefs().SetInt("coin", 0);
    Play(saved);
    Merge();
    ASSERT_TRUE(WaitForScreen("Package"));
    Tap("PageViewBlockMgr.OnButtonUnlockCliked");
    Tap("Packages.OnToggleGroupChanged", kThemesTab);
    Tap("ThemeItem.OnPageItemButtonClick");
    ASSERT_TRUE(WaitForScreen("Shop"));
    game.Background(Constant::Live().TIME_AUTO_GO_HOME + 1);
    ASSERT_TRUE(WaitForScreen("Home"));
  }
};

// The kept game offers it again, once: the packages do not bring it a second time.
TEST_F(WithdrawnPraiseTest, APraiseStillWaitingWhenTheGameGoesHomeIsOfferedOnceMore) {
  UnlockEndless();
  ASSERT_NO_FATAL_FAILURE(LeaveAPraiseWaitingForHome(4));
  Tap("StateHome.ChooseModeClassic");
  TapToPlay();
  EXPECT_TRUE(WaitForText("5x"));
  Tap(kNext);
  Tap(kClaim);
  ExpectRunningGame();
  Tap("StateGame.OnButtonPackageClicked");
  Tap("Packages.OnButtonCloseClicked");
  ExpectRunningGame();
}

// Neither the fifth goal block's records nor the first one's route outlive the praise, and the
// first one's unlock stands.
TEST_P(WithdrawnPraiseTest, TheNextGamesPraiseIsAPlainOne) {
  const int earlierGoalBlocks = GetParam();
  if (earlierGoalBlocks > 0) UnlockEndless();
  ASSERT_NO_FATAL_FAILURE(LeaveAPraiseWaitingForHome(earlierGoalBlocks));
  EXPECT_EQ(prefs().GetInt("unlockedEndlessMode", 0), 1);

  prefs().SetString("gameprogress_1", OneMoveFrom(10).ToJson());
  Tap("StateHome.ChooseModeClassic");
  TapToPlay();
  Merge();
  ASSERT_TRUE(WaitForButton(kNext));
  EXPECT_FALSE(Observe().Shows("Congratulation!"));
  Tap(kNext);
  Tap(kClaim);
  ExpectRunningGame();
}

INSTANTIATE_TEST_SUITE_P(FifthAndFirst, WithdrawnPraiseTest, testing::Values(4, 0));

TEST_F(ComplimentTest, TheFirstUnlimitedBlockIsPraised) {
  UnlockEndless();
  Play(OneMoveFrom(1'000'000), Mode::Endless);
  Merge();
  Tap(kNext);
  Tap(kClaim);
  ExpectRunningGame();
}

TEST_F(ComplimentTest, AKeyThatRisesAsTheComplimentComesInWaitsForTheGame) {
  GameProgressSnapshot saved{.score = 100, .highestNum = 9, .startFrom = 5};
  constexpr std::array kBottom{9, 4, 5, 7, 8, 5};
  for (int col = 0; col < kBoardCols; ++col) saved.blocks[{kBottomRow, col}].num = kBottom[col];
  saved.blocks[{kBottomRow, 1}].rewards.key = true;
  saved.blocks[{7, 0}].num = 4;
  saved.blocks[{6, 0}].num = 9;
  Play(saved);
  // Held over the next column, the 4 lets one 9 fall on the other. The compliment for the 10 lets
  // go of it, and it lands on the 4 that holds the key.
  game.Down(PixelOf({7, 0}));
  const PixelPoint from = PixelOf({7, 0}), to = PixelOf({6, 1});
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step) {
    game.Move({std::lerp(from.x, to.x, step / float{kSteps}),
               std::lerp(from.y, to.y, step / float{kSteps})});
  }
  ASSERT_TRUE(game.WaitUntil([] { return Glance().screen == "Compliment"; }, 5));
  game.Up();
  Tap(kNext);
  Tap(kClaim);
  ASSERT_TRUE(WaitForScreen("Package")) << "once the game is back";
  Tap("PageViewBlockMgr.OnButtonUnlockCliked");
  Tap("Packages.OnButtonCloseClicked");
  ExpectRunningGame();
  Pause();
  EXPECT_TRUE(WaitForScreen("Pause"));
}

TEST_F(ComplimentTest, AnAdBreakInterruptsAndReturns) {
  SetRemote(R"({"AdBreakCooldownTime": 1, "InterCooldownTime": 1})");
  Play(OneMoveFrom(9));
  ASSERT_TRUE(game.WaitUntil([] { return StateManager::I().CanShowAdBreak(); }));
  game.Drag({{8, 0}, {7, 0}, {7, 1}});
  ASSERT_TRUE(WaitForScreen("AdBreak"));
  ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "interstitial"; }, 1.3));
  ExpectRunningGame();
}

}  // namespace
}  // namespace tessory
