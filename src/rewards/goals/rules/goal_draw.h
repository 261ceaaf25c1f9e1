#pragma once

#include <span>
#include <vector>

#include "rewards/goals/goal.h"

namespace tessory {

class Random;

// A developer's say in the draw. The run's is PerRun<GoalOverride>().
struct GoalOverride {
  bool IsActive = false;
  GoalType CheatGoalType1 = GoalType::COLLECT_BLOCK;
  GoalType CheatGoalType2 = GoalType::COLLECT_BLOCK;
};

// What the draw needs to know of the player.
struct GoalCircumstances {
  bool endlessUnlocked = false;
  bool endlessPlayed = false;
  // Of the Endless game in progress.
  int endlessHighest = 5;
  int lockedThemes = 0;
  int lockedBlocks = 0;
  int lockedEffects = 0;
  bool everCompletedPushRow = false;
  GoalOverride cheat;
};

// The rules are one-sided: a spin goal may follow a booster goal, but not the other way round.
bool CanStandWithAnotherGoal(std::span<const GoalType> taken, GoalType kind);

// An index drawn by the goals' weights.
size_t RandomIndex(std::span<const Goal> data, Random& random);

// A day's goals in slot order, no two of a kind. The pool needs a watch-video goal, a push-row goal
// and two other kinds.
std::vector<Goal> GetRandomGoals(std::vector<Goal> pool, const GoalCircumstances& player,
                                 Random& random);

}  // namespace tessory
