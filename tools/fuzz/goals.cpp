// The input is a day's stored goals. They read whole or not at all, and survive being saved again.

#include "engine/core/per_run.h"
#include "engine/math/random.h"
#include "fuzz/fuzz.h"
#include "rewards/goals/rules/daily_goals_data.h"
#include "rewards/goals/rules/stored_goals.h"

namespace tessory {
namespace {

struct ShippedGoals {
  DailyGoalsData table = DailyGoalsData::Load();
};

}  // namespace

void Fuzz(std::string_view input) {
  const DailyGoalsData& table = PerRun<ShippedGoals>().table;
  const std::vector<Goal> goals = GoalsFromJson(input, table, Rng()).goals;
  if (goals.empty()) return;

  FUZZ_CHECK(goals.size() == kGoalsPerDay);
  for (const Goal& goal : goals) FUZZ_CHECK(goal.requiredData > 0);
  const StoredGoals again = GoalsFromJson(GoalsToJson(goals), table, Rng());
  FUZZ_CHECK(again.goals == goals && !again.willChangeGoal);
}

}  // namespace tessory
