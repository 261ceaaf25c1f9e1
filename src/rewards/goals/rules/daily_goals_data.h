#pragma once

#include <vector>

#include "rewards/goals/rules/goal_draw.h"

namespace tessory {

class TableEntry;

// The table of all goals, and the pool of those that suit a player. Pools name goals by index.
class DailyGoalsData {
 public:
  // As data/goals.json ships it.
  static DailyGoalsData Load();
  // A table that the pools cannot work with is a FatalError that names the entry.
  explicit DailyGoalsData(const TableEntry& table);

  std::vector<Goal> BuildPool(const GoalCircumstances& player, Random& random) const;
  std::vector<Goal> CreateListGoal(const GoalCircumstances& player, Random& random) const {
    return GetRandomGoals(BuildPool(player, random), player, random);
  }
  // The first goal with that key, which the table must hold.
  const Goal& GetDescription(DailyGoalKeys key) const;

  std::vector<Goal> goals;

 private:
  Goal EndlessReachGoal(int highest, Random& random) const;
};

}  // namespace tessory
