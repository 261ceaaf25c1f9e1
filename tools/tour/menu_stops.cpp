// Home and the panels that open from it.
#include <fmt/core.h>

#include "cosmetics/statistics/statistic_data_manager.h"
#include "rewards/goals/rules/stored_goals.h"
#include "tour/tour.h"
#include "tour/visitor.h"

namespace tessory {
namespace {

constexpr char kClassic[] = "StateHome.ChooseModeClassic";
constexpr char kCloseMessage[] = "PopUpNoti.OnCloseClicked";
constexpr char kClosePackages[] = "Packages.OnButtonCloseClicked";
constexpr char kCloseStatistics[] = "Statistics.OnButtonCloseClicked";
constexpr char kTakePrize[] = "RewardAnimation.OnButtonClaimClicked";
constexpr char kSpin[] = "StateSpinwheel.OnSpinCoinClicked";
constexpr double kDay = 24 * 60 * 60;

// Launches the game, opens something from home and lets it settle. The handler comes without its
// prefix: OnSettingClicked taps StateHome.OnSettingClicked. Anything stored with With must already
// be in place.
Visitor& FromHome(Visitor& v, std::string_view handler) {
  return v.Home().Tap(fmt::format("StateHome.{}", handler)).Wait();
}

// Of the hundred merges that are asked for, that many are made.
Visitor& WithGoals(Visitor& v, int merges) {
  const auto goal = [](GoalType kind, DailyGoalKeys key, int required) {
    return Goal{.requiredData = required, .prefsKey = key, .goalType = kind};
  };
  // The goals and the progress towards them are stored apart: the list holds what is required, and
  // the keys below hold what has been done. Spending stands at 30 of 50 coins.
  v.With("DAILY_GOALS",
         GoalsToJson({goal(GoalType::MERGE_BLOCK, DailyGoalKeys::MERGE_X_BLOCK, 100),
                      goal(GoalType::SPEND_COIN, DailyGoalKeys::SPEND_X_COIN, 50),
                      goal(GoalType::WATCH_VIDEO, DailyGoalKeys::WATCH_VIDEO_ONCE, 1)}));
  // Stamped with the driver's own clock, so that the goals count as today's.
  v.With("DAILY_GOALS_TIME", v.driver.machine.clock.Now().ToStored());
  return v.With("MERGE_X_BLOCK", merges).With("SPEND_X_COIN", 30);
}

// All hundred merges are made, so the first goal is met and there is a chest to open.
Visitor& Goals(Visitor& v) {
  return FromHome(WithGoals(v, 100), "OnButtonDailyGoalClicked").Wait(3);
}

Visitor& Wheel(Visitor& v) {
  return FromHome(v.With("STOP_NUMBERS", 14), "OnButtonSpinWheelClicked").Until(kSpin).Wait();
}

// The tabs share one handler, so the index picks among them: 0 is themes, 1 blocks, 2 collection
// and 3 effects.
Visitor& Looks(Visitor& v, size_t tab) {
  return FromHome(v, "OnButtonPackagesClicked").Tap("Packages.OnToggleGroupChanged", tab).Wait();
}

Visitor& PlayThemed(Visitor& v) {
  // Stored by hand because Play would launch the game itself, and the theme has to be bought from
  // home before the board opens.
  v.With("gameprogress_1", LivelyGame().ToJson());
  // Buying the theme lifts the coins spent from 30 to the required 50 or more, which brings up the
  // goals panel once the packages are closed.
  Looks(WithGoals(v, 0), 0).Tap("ThemeItem.OnPageItemButtonClick").Wait(4).Tap(kClosePackages);
  // The price has met a goal.
  v.Wait(4).Tap("DailyGoals.OnButtonCloseClicked");
  return v.Tap(kClassic).Tap("StateGame.OnTapToPlay").Wait();
}

// After a week of play.
Visitor& Chart(Visitor& v, size_t page) {
  v.Home();
  for (const int score : {3200, 5400, 4100, 8800, 7300, 12840, 9600}) {
    // The clock moves before each score, so no two share a day and the last one falls on the
    // current day.
    v.driver.machine.clock.Advance(kDay);
    StatisticDataManager::I().AddNewData(/*isModeEndless=*/false, score);
  }
  v.Tap("StateHome.OnButtonStatisticsClicked");
  return v.Tap("Statistics.OnToggleGroupChanged", page).Wait();
}

}  // namespace

// Some stops share a landmark and differ only in what is stored: home has endless mode unlocked
// and home_locked does not. For endless_first only the record of 25 is set, without the two flags
// that WithEndless adds, so its introduction still appears.
std::vector<TourStop> MenuStops() {
  return {
      {"home", kClassic, [](Visitor& v) { v.WithEndless().Home(); }},
      {"home_locked", kClassic, [](Visitor& v) { v.Home(); }},
      {"endless_locked", kCloseMessage, [](Visitor& v) { FromHome(v, "ChooseModeEndless"); }},
      {"endless_first", "Create the maximum number possible!",
       [](Visitor& v) { FromHome(v.With("highestnumber_1", 25), "ChooseModeEndless"); }},
      {"settings", "StateSetting.OnCloseClicked",
       [](Visitor& v) { FromHome(v, "OnSettingClicked"); }},
      {"shop", "StateShop.OnCloseClicked", [](Visitor& v) { FromHome(v, "OnButtonShopClicked"); }},
      {"free_coins", "FreeCoin.OnCloseClicked",
       [](Visitor& v) { FromHome(v, "OnButtonFreeCoinClicked"); }},

      {"bonus", "PopUpDailyBonus.OnClaim",
       [](Visitor& v) {
         // The constructor stamps the last claim with the present time, so a day later the next
         // bonus is due. The popup then opens by itself after the launch.
         v.driver.machine.clock.Advance(kDay);
         v.Launch().Until("PopUpDailyBonus.OnClaim").Wait();
       }},
      {"bonus_claimed", "PopUpDailyBonus.OnCloseButtonClicked",
       [](Visitor& v) { FromHome(v, "OnDailyBonusClicked"); }},
      {"goals", "DailyGoals.OnButtonCloseClicked", Goals},
      {"goals_chest", kTakePrize,
       [](Visitor& v) { Goals(v).Tap("DailyGoals.OnChestClicked").Until(kTakePrize).Wait(); }},
      {"goals_banner", "InGameNotification.OnClick",
       [](Visitor& v) {
         // One merge short of the hundred, so the drag meets the goal and the banner comes down
         // over the running game.
         WithGoals(v, 99).Play(LivelyGame()).Drag({{5, 0}, {5, 2}});
         v.Until("InGameNotification.OnClick").Wait(1);
       }},
      {"wheel", kSpin, Wheel},
      {"wheel_prize", kTakePrize, [](Visitor& v) { Wheel(v).Tap(kSpin).Until(kTakePrize).Wait(); }},

      {"looks_themes", kClosePackages, [](Visitor& v) { Looks(v, 0); }},
      {"looks_blocks", kClosePackages, [](Visitor& v) { Looks(v, 1); }},
      {"looks_collection", kClosePackages, [](Visitor& v) { Looks(v, 2); }},
      {"looks_effects", kClosePackages, [](Visitor& v) { Looks(v, 3); }},
      {"themed_slide", "Pause",
       [](Visitor& v) {
         // Pictures the pause screen shortly after it opens, while it may still be sliding in.
         PlayThemed(v).Tap("StateGame.OnButtonPauseClicked").Until("Pause").Wait(0.15);
       }},
      {"themed_board", "Game", PlayThemed},

      {"statistics_empty", kCloseStatistics,
       [](Visitor& v) { FromHome(v, "OnButtonStatisticsClicked"); }},
      {"statistics_week", kCloseStatistics, [](Visitor& v) { Chart(v, 0); }},
      {"statistics_month", kCloseStatistics, [](Visitor& v) { Chart(v, 1); }},
      {"statistics_year", kCloseStatistics, [](Visitor& v) { Chart(v, 2); }},
  };
}

}  // namespace tessory
