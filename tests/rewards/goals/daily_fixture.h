/*
 * Gives the daily tests their shared vocabulary: stored goals and bonus records, button names, and
 * helpers that wait for a button before they act. The Store helpers write straight to the
 * preferences and stamp them with the manual clock, so a test sets the clock first, stores next
 * and launches last. The playing helpers then work on the running game.
 */
#pragma once

#include "board/board_fixture.h"
#include "rewards/bonus/pop_up_daily_bonus.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/rules/stored_goals.h"

namespace tessory {

// The whole game, played for its daily goals and its daily bonus.
class DailyTest : public BoardTest {
 protected:
  static constexpr double kDay = 24 * 60 * 60;
  static constexpr std::string_view kClaim = "PopUpDailyBonus.OnClaim";
  // The chest and the go button appear once per goal, so taps on them take an index from 0;
  // without one the first is meant.
  static constexpr std::string_view kChest = "DailyGoals.OnChestClicked";
  static constexpr std::string_view kGo = "GoalItem.OnButtonClicked";
  static constexpr std::string_view kGoals = "StateHome.OnButtonDailyGoalClicked";
  static constexpr std::string_view kCloseGoals = "DailyGoals.OnButtonCloseClicked";
  static constexpr std::string_view kBanner = "InGameNotification.OnClick";

  static Goal GoalOf(GoalType kind, DailyGoalKeys key, int required) {
    return {
        .requiredData = required, .frequency = Frequency::LOW, .prefsKey = key, .goalType = kind};
  }
  static Goal Merges(int n) {
    return GoalOf(GoalType::MERGE_BLOCK, DailyGoalKeys::MERGE_X_BLOCK, n);
  }
  static Goal Spending(int n) {
    return GoalOf(GoalType::SPEND_COIN, DailyGoalKeys::SPEND_X_COIN, n);
  }

  platform::ManualClock& clock() { return game.machine.clock; }
  void Stamp(std::string_view key, DateTime time) { prefs().SetString(key, time.ToStored()); }
  // Until a coin count is saved the player has 100, the base of the sums in the tests.
  int Coins() { return prefs().GetInt("coin", 100); }

  // Today's goals are these two and one video.
  void StoreGoals(const Goal& first, const Goal& second) {
    // The video goal goes last, so its row is index 2.
    const Goal video = GoalOf(GoalType::WATCH_VIDEO, DailyGoalKeys::WATCH_VIDEO_ONCE, 1);
    prefs().SetString("DAILY_GOALS", GoalsToJson({first, second, video}));
    Stamp("DAILY_GOALS_TIME", clock().Now());
  }

  // The next day continues the streak: a count of 2 makes the next claim pay the third day's 40.
  void StoreBonusAsClaimed(int count = 1) {
    prefs().SetInt("daily_bonus_count", count);
    Stamp("first_day_daily_bonus", clock().Now());
    Stamp("last_time_claim_daily_bonus", clock().Now());
  }

  // Five quick taps on the spot where the button is.
  void Hammer(std::string_view name, size_t n = 0) {
    ASSERT_TRUE(WaitForButton(name)) << name;
    // The spot is looked up once, so later taps land there even after the button has gone and
    // something else has taken its place.
    const PixelPoint at = game.FindButton(name, n).value();
    for (int i = 0; i < 5; ++i) game.TapAt(at);
  }

  void WatchVideo() {
    ASSERT_TRUE(game.WaitUntil([] { return Glance().overlay == "rewarded"; }));
    // The reward has to be earned before the overlay is closed; closing it early pays nothing.
    game.Wait(6);
    Tap("Overlay.Close");
  }

  // Until the panel is in and has played its completions.
  void OpenGoals() {
    Tap(kGoals);
    game.Wait(3);
  }

  void CloseGoals() {
    Tap(kCloseGoals);
    ASSERT_TRUE(WaitForButton(kGoals));
  }

  void OpenChest(size_t index) {
    // Both buttons get five taps, so a chest that paid more than once would show in the coins.
    Hammer(kChest, index);
    Hammer("RewardAnimation.OnButtonClaimClicked");
    game.Wait(5);
  }

  bool Shows(std::string_view text) { return game.State().Shows(text); }
};

}  // namespace tessory
