/*
 * Brings stored data up to date at launch, in steps whose order matters. The goal is set for the
 * mode, old records move to their present keys, and then the highest numbers decide whether
 * endless mode opens. The booster flags come from what is unlocked by then.
 */
#include "session/record_migration.h"

#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goal_prefs_manager.h"

namespace tessory {
namespace {

using namespace GameData;

constexpr int kClassicGoal = 25;

void SetGoalOfMode() {
  Constant::LiveEntries& live = Constant::Live();
  live.HIGHEST_NUMBER_CAN_REACH = IsEndless() ? Constant::HIGHEST_NUMBER_CAN_REACH_IN_ENDLESS
                                              : live.HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS;
  // The last compliment stands for the goal, so it follows the mode. The list must not be empty.
  live.COMPLIMENT_NUMBERS.back() = live.HIGHEST_NUMBER_CAN_REACH;
}

void MoveRecordsIntoMode() {
  // First, or an old score would replace a better one that is still stored as an integer.
  ConvertIntScoreToLongScore();
  // Deleting the old key makes the move happen once; a later launch would otherwise put the old
  // score over a newer one.
  if (HasOldHighScore()) {
    SetHighScore(GetOldHighScore());
    DeleteOldHighScore();
  }
  if (HasOldHighestNumber()) {
    SetHighestNumber(GetOldHighestNumber());
    DeleteOldHighgestNumber();
  }
  if (HasOldHighestBlockMax()) {
    SetHighestBlockMax(GetOldHighestBlockMax());
    DeleteOldHighestBlockMax();
  }
  for (const int start : {0, 1}) {
    if (!HasOldKeyBestTime(start)) continue;
    SetBestTimeToGetBlockMax(GetOldBestTimeToGetBlockMax(start), start);
    DeleteOldKeyBestTime(start);
  }
}

void UnlockEndlessIfEarned() {
  if (GetHighestNumberByMode(Mode::Classic) < kClassicGoal) return;
  UnlockEndlessMode();
  // Only raises the number: an endless record already at or above the start level stays.
  if (GetHighestNumberByMode(Mode::Endless) < Constant::START_FROM_LEVEL3) {
    SetHighestNumberByMode(Constant::START_FROM_LEVEL3, Mode::Endless);
  }
}

// A player from before the booster tips has both boosters without them.
void PlanBoosterTips() {
  if (!Constant::OPEN_BOOSTERS_TUTORIAL || (AnyHighScore() && !WillOpenTutorialBooster())) {
    SetUnlockedBooster(KEY_UNLOCKED_BOOSTER_REFILL_TIME);
    SetUnlockedBooster(KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS);
  }
  // Read after the unlocks above, so a booster just unlocked there gets no tip.
  Flags().willCheckToShowTutorialBoosterRefillTime =
      !IsUnlockedBooster(KEY_UNLOCKED_BOOSTER_REFILL_TIME);
  Flags().willCheckToShowTutorialBoosterRemoveAllConnectors =
      !IsUnlockedBooster(KEY_UNLOCKED_BOOSTER_REMOVE_ALL_CONNECTORS);
}

}  // namespace

void PreProcessOldData() {
  SetGoalOfMode();
  MoveRecordsIntoMode();
  UnlockEndlessIfEarned();
  PlanBoosterTips();
  DailyGoalPrefsManager::CheckDateCreateDailyGoals();
}

}  // namespace tessory
