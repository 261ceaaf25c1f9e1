#pragma once

#include <string>
#include <vector>

#include "rewards/goals/goal.h"

namespace tessory {

class DailyGoalsData;
class Random;

// A day's goals, as read from their JSON.
struct StoredGoals {
  // All three, or none for a text that is empty or damaged.
  std::vector<Goal> goals;
  // A retired key was replaced, so they should be stored again.
  bool willChangeGoal = false;
};

std::string GoalsToJson(const std::vector<Goal>& goals);
StoredGoals GoalsFromJson(std::string_view text, const DailyGoalsData& table, Random& random);

}  // namespace tessory
