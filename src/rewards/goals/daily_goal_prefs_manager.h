#pragma once

#include "foundation/game_types.h"
#include "foundation/record/save_load_item_data.h"
#include "rewards/goals/rules/stored_goals.h"

// The daily goals in the player's record, and what they read of the rest of it.
namespace tessory::DailyGoalPrefsManager {

inline constexpr std::string_view KEY_DAILY_GOALS = "DAILY_GOALS";
inline constexpr std::string_view KEY_DAILY_GOALS_TIME = "DAILY_GOALS_TIME";

// ---- The day.

void SetToDayGoal(const std::vector<Goal>& goals);
StoredGoals GetToDayGoals(const DailyGoalsData& data);
// Clears the day and returns true if a new one has begun.
bool UpdateDailyGoalStatus();
bool MeetConditionNextDailyGoal();
// Keeps the creation stamp. Goals stored earlier in the day than it are cleared, to be drawn again.
void CheckDateCreateDailyGoals();
// Forgets the goals, their stamp and their counters.
void DeleteToDayGoals();

// ---- Progress and flags.

int GetGoalProgress(DailyGoalKeys key);
void AddGoalProgress(DailyGoalKeys key, int quantity);
void SetGoalProgress(DailyGoalKeys key, int value);
bool IsChestCollected(int chest);
void SetChestCollected(int chest, bool collected);
bool WillPlayAnimationCompletedDailyGoal(int slot);
void SetWillPlayAnimationCompletedDailyGoal(int slot, bool pending);
// On any day.
bool HaveBeenCompletedGoal(DailyGoalKeys key);
void SetHaveBeenCompletedGoal(DailyGoalKeys key, bool completed);

// ---- The rest of the record.

bool IsEndlessModeUnlocked();
bool IsPlayedModeEndless();
// Of the mode's game in progress; 5 without one.
int GetHighestNumberInEndlessMode();
int GetHighestNumberInNormalMode();
int GetNumOfBlock25CollectedInNormalMode();
BoosterType GetBoosterType(ItemKey item);
int GetCurrentPrice(int basePrice, int useCount, int upperLimit);
// 2 if the stock and the coins are enough for two uses of that booster, else 1.
int NumItemCanUseMax(ItemKey item, Mode mode);
bool IsItemCanUse2Time(ItemKey item);

}  // namespace tessory::DailyGoalPrefsManager
