#pragma once

#include <string>

#include "rewards/goals/goal_type.h"

namespace tessory {

// One daily goal. Its progress is not here but in the player's record, under its key.
struct Goal {
  // Rich text, with "[BIG_BLOCK]" where the goal block is meant.
  static std::string GetGoalDescription(DailyGoalKeys key, int required);
  // Whether the quantity is at least the key's counter.
  static bool IsCompleted(DailyGoalKeys key, int quantity);

  bool IsCompleted() const;
  void SetRequiredData(int required) { requiredData = required; }
  // Rebuilds the text. `additionData`, unless empty, names the goal block.
  void UpdateDescription(std::string_view additionData = {});
  // The text for the collection in use: the goal block is "Z" or "25".
  std::string ShownDescription() const;
  // "7/40", or "0/1" for a number to reach.
  std::string ProgressText(int progress) const;
  float ProgressFraction(int progress) const;

  bool operator==(const Goal&) const = default;

  // Its place in the table and its key, for the log. Not stored.
  std::string goalName;
  std::string description;
  int requiredData = 0;
  Frequency frequency{};
  DailyGoalKeys prefsKey{};
  GoalType goalType{};
};

}  // namespace tessory
