/*
 * Plays the daily goals from storage through the running game to the panel, its chests and their
 * coins. Most tests store a known set of goals and progress, launch, act through buttons or moves,
 * and then read the preferences, where progress, chests and coins are kept. Relaunching or moving
 * the clock in between shows what has been saved and when a new day is drawn. The chests pay 10,
 * 20 and 50, which explains the coin sums.
 */
#include "rewards/goals/daily_fixture.h"
#include "rewards/goals/daily_goal_prefs_manager.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/goals/rules/goal_draw.h"
#include "scenes/developer_scenes.h"

namespace tessory {
namespace {

using enum GoalType;
using enum DailyGoalKeys;

class DailyGoalsTest : public DailyTest {
 protected:
  // Keeps the bonus popup from covering the home screen. The stamp holds for the clock's current
  // day, so a test that moves to another day has to stamp again or claim the bonus.
  DailyGoalsTest() { StoreBonusAsClaimed(); }

  // A game in which `MakeMerge` makes the next number.
  static Layout PairOf(int value) { return Stack({{value, value, 1, 2, 1, 2}}); }
  void StartWithPairOf(int value) { Start(PairOf(value), value); }
  void MakeMerge() { Move({{8, 0}, {8, 1}}); }

  void GoHome() {
    Tap("StateGame.OnButtonPauseClicked");
    Tap("StatePause.OnHomeClicked");
  }

  std::string DrawnAt() { return prefs().GetString("DAILY_GOALS_TIME"); }

  // With both goals met: the second chest, doubled by a video that has just ended.
  void DoubleTheSecondChestByVideo() {
    StoreGoals(Merges(1), Spending(5));
    prefs().SetInt("MERGE_X_BLOCK", 1);
    prefs().SetInt("SPEND_X_COIN", 5);
    Launch();
    OpenGoals();
    Tap(kChest, 1);
    Tap("RewardAnimation.OnButtonClaimBonusClicked");
    WatchVideo();
  }
};

TEST_F(DailyGoalsTest, GoalsMetInPlayAreAnnouncedInTurnAndFillTheChests) {
  StoreGoals(Merges(1), GoalOf(REACH_BLOCK_NORMAL, REACH_TO_NUMBER_IN_NORMAL_MODE_BEGINNER, 8));
  StartWithPairOf(7);
  MakeMerge();
  ASSERT_TRUE(WaitForButton(kBanner));
  // One merge meets both goals, and either banner may come first. The order is noted here so that
  // the second banner can be checked against it.
  const bool mergeFirst = Shows("Merge 1 time");
  // Unequal means that exactly one of the two texts is on screen.
  EXPECT_NE(mergeFirst, Shows("Reach to number 8"));
  game.Wait(0.5);
  // Tapping the banner clears it early, so that the next one is up after 1.2 seconds.
  Tap(kBanner);
  game.Wait(1.2);
  EXPECT_TRUE(Shows(mergeFirst ? "Reach to number 8" : "Merge 1 time"));
  game.Wait(3);
  EXPECT_FALSE(game.FindButton(kBanner));
  DailyGoals::I().AddProgress(MERGE_BLOCK, 1);
  EXPECT_EQ(prefs().GetInt("MERGE_X_BLOCK"), 1) << "a completed goal takes no more";

  GoHome();
  // The panel is still playing its completions, so this tap must not close it.
  Tap(kCloseGoals);
  game.Wait(3);
  ASSERT_TRUE(DailyGoals::I().IsShown()) << "it opens by itself, and stays for its completions";
  const int before = Coins();
  // Two goals are met, so the third chest stays shut and pays nothing. The other two may be opened
  // in either order, and opening the first again adds nothing: 20 + 10 = 30.
  Hammer(kChest, 2);
  OpenChest(1);
  OpenChest(0);
  Hammer(kChest, 0);
  EXPECT_EQ(Coins(), before + 30);
  EXPECT_FALSE(DailyGoals::I().AnyCompleted());
  CloseGoals();
}

TEST_F(DailyGoalsTest, ADoubledChestCompletesTheVideoGoalAndLightsTheNext) {
  DoubleTheSecondChestByVideo();
  game.Wait(9);
  // 100 + 2 * 20. The saved count and the number on the screen must agree once the coins have
  // landed.
  EXPECT_EQ(Coins(), 140);
  EXPECT_TRUE(Shows("140"));

  // The doubling video also completed the video goal, so the third chest is ready. Its 50 must be
  // saved at the tap, before the animation ends: 140 + 50 = 190.
  Tap(kChest, 2);
  Relaunch();
  EXPECT_EQ(Coins(), 190) << "quitting while it opens loses nothing";
  OpenGoals();
  Hammer(kChest, 2);
  EXPECT_EQ(Coins(), 190);
}

// Off the game's screen a quit saves nothing, so it leaves what a kill would.
TEST_F(DailyGoalsTest, AQuitJustAfterTheDoublesVideoKeepsTheDouble) {
  DoubleTheSecondChestByVideo();
  // Half a second is too short for the reward to play out, so both the coins and the collected
  // mark must already be stored.
  game.Wait(0.5);
  Relaunch();
  EXPECT_EQ(Coins(), 140);
  EXPECT_EQ(prefs().GetInt("chest_1_collected"), 1);
}

// The wheel's screen saves nothing on a quit, so it leaves what a kill would.
TEST_F(DailyGoalsTest, ASpinCountsForTheGoalAndTheGiftsWhileItsPriceStillFlies) {
  for (const double seconds : {0.1, 1.0}) {
    StoreGoals(GoalOf(STOP_SPIN, STOP_SPIN_WHEEL_ONCE, 1), Merges(9));
    // The second round has to start from the same counts as the first, so that each spin is
    // measured alone.
    prefs().SetInt("STOP_SPIN_WHEEL_ONCE", 0);
    prefs().SetInt("STOP_NUMBERS", 9);
    Launch();
    Tap("StateHome.OnButtonSpinWheelClicked");
    Tap("StateSpinwheel.OnSpinCoinClicked");
    game.Wait(seconds);
    Relaunch();
    EXPECT_EQ(prefs().GetInt("STOP_SPIN_WHEEL_ONCE"), 1) << seconds;
    EXPECT_EQ(prefs().GetInt("STOP_NUMBERS"), 10) << seconds;
    game.Quit();
  }
}

TEST_F(DailyGoalsTest, TheVideoRowPlaysItsVideoOverThePanel) {
  StoreGoals(Merges(9), Spending(9));
  Launch();
  OpenGoals();
  Tap(kGo, 2);
  WatchVideo();
  game.Wait(4);
  EXPECT_TRUE(Shows("Completed"));
  // The completion was shown in the panel itself, so no banner may be waiting.
  EXPECT_FALSE(InGameNotification::IsPending());
  // Chests follow the number of completed goals, not their rows: the video goal is in the third
  // row, yet it opens the first chest, worth 10.
  OpenChest(0);
  EXPECT_EQ(Coins(), 110);
}

TEST_F(DailyGoalsTest, EachRowLeadsToWhereItsGoalIsAdvanced) {
  const std::pair<Goal, const char*> shortcuts[]{
      {Spending(9), "Shop"},
      {GoalOf(STOP_SPIN, STOP_SPIN_WHEEL_ONCE, 1), "SpinWheel"},
      {GoalOf(USE_BOOSTER, USE_BOOSTER_FREEZE_TIME_ONCE, 1), "Game"}};
  for (const auto& [goal, screen] : shortcuts) {
    StoreGoals(goal, Merges(9));
    Launch();
    OpenGoals();
    // The goal under test is stored first, so its button is index 0. Five quick taps must still
    // lead to just the one screen.
    Hammer(kGo);
    EXPECT_TRUE(WaitForScreen(screen, 5)) << screen;
    EXPECT_FALSE(DailyGoals::I().IsShown());
    game.Quit();
  }
}

TEST_F(DailyGoalsTest, APaidSpinCountsTwiceAndTheWheelHandsBackToThePanel) {
  StoreGoals(GoalOf(STOP_SPIN, STOP_SPIN_WHEEL_ONCE, 1), Spending(30));
  Launch();
  Tap("StateHome.OnButtonSpinWheelClicked");
  Tap("StateSpinwheel.OnSpinCoinClicked");
  EXPECT_TRUE(game.WaitUntil([&] {
    constexpr std::string_view kTake = "RewardAnimation.OnButtonClaimClicked";
    // A spin ends in a reward that has to be taken before the wheel hands back, so the button is
    // tapped whenever it shows until the panel is in.
    if (game.FindButton(kTake)) game.Tap(kTake);
    return DailyGoals::I().IsShown();
  }));
  game.Wait(3);
  // The spin's price is counted in full although the goal asks for only 30.
  EXPECT_EQ(prefs().GetInt("SPEND_X_COIN"), 50);
  // Both goals were completed by the one spin, and after the wait neither has a completion left to
  // play.
  EXPECT_EQ(DailyGoals::I().GetNumGoalWillNotAnimateCompletedAnimation(), 2);
  CloseGoals();
}

TEST_F(DailyGoalsTest, ThePushRowButtonAndABoosterAreReported) {
  StoreGoals(GoalOf(USE_BUTTON_PUSH_ROW, USE_BUTTON_PUSH_ROW_ONCE, 1),
             GoalOf(USE_BOOSTER, USE_BOOSTER_FREEZE_TIME_TWICE, 2));
  // One of each in stock, so that the booster can be used without paying.
  for (const char* stock : {"refill_time", "remove_all_connection"}) prefs().SetInt(stock, 1);
  StartWithPairOf(7);
  Tap("StateGame.OnButtonPushNewRowClicked");
  EXPECT_TRUE(WaitForButton(kBanner, 3));
  EXPECT_EQ(prefs().GetInt("have_been_completed_USE_BUTTON_PUSH_ROW_ONCE"), 1);
  Tap("BoosterItem.OnBoosterClicked");
  game.Wait(2);
  // The goal wants two uses, so one is stored as progress and does not complete it.
  EXPECT_EQ(prefs().GetInt("USE_BOOSTER_FREEZE_TIME_TWICE"), 1);
}

TEST_F(DailyGoalsTest, AGoalBlockIsReported) {
  StoreGoals(GoalOf(COLLECT_BLOCK, COLLECT_X_BLOCK_25_CLASSIC_MODE, 2), Merges(9));
  // Two 24s merge into the 25 that the goal collects.
  StartWithPairOf(24);
  game.Drag({{8, 0}, {8, 1}});
  game.Wait(2);
  EXPECT_EQ(prefs().GetInt("COLLECT_X_BLOCK_25_CLASSIC_MODE"), 1);
}

TEST_F(DailyGoalsTest, AnEndlessRowLeadsToEndlessWhereItsNumberIsReported) {
  StoreGoals(GoalOf(REACH_BLOCK_ENDLESS, REACH_TO_NUMBER_IN_ENDLESS_MODE, 8), Merges(9));
  prefs().SetString("gameprogress_0", GameWith(PairOf(7), 7).ToJson());
  Launch();
  GameData::SetHighestNumberByMode(25, Mode::Classic);
  Relaunch();
  OpenGoals();
  Tap(kGo);
  ASSERT_TRUE(WaitForScreen("Game"));
  ReachBoard();
  // The stored 7 is not enough; the goal is met only by the 8 that the merge makes.
  EXPECT_EQ(DailyGoals::I().GetNumGoalCompleted(), 0);
  MakeMerge();
  EXPECT_EQ(DailyGoals::I().GetNumGoalCompleted(), 1);
}

TEST_F(DailyGoalsTest, AnUnlockRowOpensItsTabAndThePurchaseLeadsBackToThePanel) {
  const std::pair<Goal, const char*> purchases[]{
      {GoalOf(UNLOCK_THEME, UNLOCK_X_THEME, 1), "ThemeItem.OnPageItemButtonClick"},
      {GoalOf(UNLOCK_BLOCK_THEME, UNLOCK_X_BLOCK_THEME, 1),
       "PageViewBlockMgr.OnButtonUnlockCliked"},
      {GoalOf(UNLOCK_EFFECT, UNLOCK_X_EFFECT, 1), "EffectItem.OnPageItemButtonClick"}};
  // Set once, this has to cover all three purchases.
  prefs().SetInt("coin", 1000);
  game.SetAds(AdsMode::None);
  for (const auto& [goal, button] : purchases) {
    SCOPED_TRACE(button);
    StoreGoals(goal, Merges(9));
    Launch();
    OpenGoals();
    // The row must open the tab that holds its own item, or the button tapped next would not be
    // there.
    Tap(kGo);
    ASSERT_TRUE(WaitForScreen("Package"));
    Tap(button);
    game.Wait(8);
    Tap("Packages.OnButtonCloseClicked");
    game.Wait(4);
    EXPECT_TRUE(Shows("Completed"));
    CloseGoals();
    game.Quit();
  }
}

TEST_F(DailyGoalsTest, ThePanelNeverOpensOverAGame) {
  StartWithPairOf(7);
  // Raising the flag by hand asks for the panel, and coming back from the shop gives it a chance
  // to open. Over a board it must stay away.
  GameData::Flags().willOpenDailyGoal = true;
  Tap("StateGame.OnShopClicked");
  Tap("StateShop.OnCloseClicked");
  game.Wait(2);
  EXPECT_FALSE(DailyGoals::I().IsShown());
}

TEST_F(DailyGoalsTest, MidnightInPlayDrawsOnceAndTheNextMoveCountsForTheNewDay) {
  clock().Set({2026, 12, 31, 23, 59, 48});
  // The clock was moved after the constructor stamped the bonus, so it is stamped again for this
  // day.
  StoreBonusAsClaimed();
  StoreGoals(Merges(9), Spending(5));
  for (const char* key : {"SPEND_X_COIN", "MERGE_X_BLOCK"}) prefs().SetInt(key, 5);
  prefs().SetInt("chest_0_collected", 1);
  StartWithPairOf(7);
  // Forces a merge goal into the new day's draw, so that the move after midnight has something to
  // count towards.
  PerRun<GoalOverride>() = {true, MERGE_BLOCK, SPEND_COIN};
  const std::string yesterday = DrawnAt();
  ASSERT_TRUE(game.WaitUntil([&] { return DrawnAt() != yesterday; }));
  EXPECT_EQ(clock().Now().Date(), DateTime(2027, 1, 1));
  const std::string today = DrawnAt();
  MakeMerge();
  game.Wait(3);
  EXPECT_EQ(DrawnAt(), today);
  // Counting on from yesterday's 5 would give 6. The new day clears progress and chests first, and
  // the draw time staying the same shows that the move did not cause a second draw.
  EXPECT_EQ(prefs().GetInt("MERGE_X_BLOCK"), 1);
  EXPECT_FALSE(prefs().HasKey("SPEND_X_COIN"));
  EXPECT_EQ(prefs().GetInt("chest_0_collected"), 0);
}

TEST_F(DailyGoalsTest, TenDaysEachPayTheirChestOnceWhateverTheClockDoes) {
  const DateTime start(2026, 12, 26, 20);
  clock().Set(start);
  Launch();
  // Day 3 is left out, so a gap between visits is covered too.
  for (int day : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) {
    SCOPED_TRACE(day);
    // Earlier in the day each time.
    const DateTime now = start.AddDays(day).AddHours(-day);
    game.Background((now - clock().Now()).TotalSeconds());
    Tap(kClaim);
    OpenGoals();
    EXPECT_EQ(DailyGoals::I().GetNumGoalCompleted(), 0);
    Tap(kGo, 2);
    WatchVideo();
    game.Wait(4);
    const int before = Coins();
    OpenChest(0);

    // Back a day, back more than a year, then five minutes on. None of these may refill the paid
    // chest, and the last returns the clock to the right day before the next visit is worked out.
    for (DateTime moved : {now.AddDays(-1), now.AddDays(-400), now.AddMinutes(5)}) {
      clock().Set(moved);
      game.Wait(2.5);
      Hammer(kChest);
    }
    EXPECT_EQ(Coins(), before + 10);
    EXPECT_EQ(DailyGoals::I().GetNumGoalCompleted(), 1);
    CloseGoals();
  }
}

TEST_F(DailyGoalsTest, ADamagedDayIsDrawnAgainAndTheCoinsStay) {
  const std::pair<const char*, std::string> damage[]{
      {"DAILY_GOALS", "{oops"},
      {"DAILY_GOALS_TIME", "noon"},
      {"DAILY_GOAL_DATE_CREATED", "long ago"},
      {"DAILY_GOAL_DATE_CREATED", DateTime(2026, 3, 1, 18).ToStored()}};
  prefs().SetInt("coin", 777);
  for (const auto& [key, text] : damage) {
    StoreGoals(Merges(9), Spending(9));
    prefs().SetString(key, text);
    Launch();
    // A new player's draw puts the push row goal second, where the stored set had the spending
    // goal, so finding it there shows that the day was drawn again.
    EXPECT_EQ(DailyGoals::I().TodayGoals().at(1).goalType, USE_BUTTON_PUSH_ROW) << key;
    EXPECT_EQ(Coins(), 777);
    game.Quit();
  }
}

TEST_F(DailyGoalsTest, ABoosterCanBeUsedTwiceFromStockOrCoins) {
  Launch();
  // The freeze costs 30, then 40.
  const std::tuple<int, int, bool> cases[]{
      {2, 0, true}, {1, 30, true}, {1, 29, false}, {0, 70, true}, {0, 69, false}};
  for (const auto& [stock, coins, twice] : cases) {
    prefs().SetInt("refill_time", stock);
    prefs().SetInt("coin", coins);
    EXPECT_EQ(DailyGoalPrefsManager::IsItemCanUse2Time(ItemKey::refill_time), twice) << coins;
  }
}

TEST_F(DailyGoalsTest, TheDeveloperSceneForcesKindsThatCanStandTogether) {
  // Otherwise the push row goal would hold the second slot, as it does for a player who never
  // completed it.
  prefs().SetInt("have_been_completed_USE_BUTTON_PUSH_ROW_ONCE", 1);
  game.Launch(FindDeveloperScene("DailyGoals"));
  ASSERT_TRUE(WaitForScreen("Home"));
  const GoalOverride& cheat = PerRun<GoalOverride>();
  EXPECT_EQ(cheat.CheatGoalType1, STOP_SPIN);

  Tap("DailyGoalsCheater.OpenList", 1);
  Tap("DailyGoalsCheater.OnValueChanged2", 2);
  // The list entry chosen would repeat STOP_SPIN, so the second kind is moved to another one.
  EXPECT_EQ(cheat.CheatGoalType2, COLLECT_BLOCK) << "the same kind twice is corrected";
  Tap("DailyGoalsCheater.OpenList", 1);
  Tap("DailyGoalsCheater.OnValueChanged2", 6);
  Tap("DailyGoals.RandomGoals");
  const std::vector<Goal>& goals = DailyGoals::I().TodayGoals();
  // Either slot may hold either kind, so the order is left open.
  EXPECT_THAT((std::array{goals[0].goalType, goals[1].goalType}),
              testing::UnorderedElementsAre(STOP_SPIN, SPEND_COIN));
}

}  // namespace
}  // namespace tessory
