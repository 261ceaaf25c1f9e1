/*
 * Picks a day's goals from a pool. The video goal is fixed in the last slot, and a beginner who
 * has not yet completed a push row gets that goal in the slot before it. The slots left at the
 * front are filled by weighted draws, and a draw that breaks a rule is thrown away and repeated.
 * The tries are limited, so a final pass over the pool fills what is still open.
 */
#include "rewards/goals/rules/goal_draw.h"

#include <algorithm>

#include "engine/math/random.h"
#include "foundation/util/utilities.h"

namespace tessory {
namespace {

using enum GoalType;

constexpr int kPushRowSlot = 1;
constexpr int kTries = 1'000;
constexpr int kTriesForOneForcedKind = 10'000;

bool IsAboutBigBlocks(GoalType kind) { return kind == COLLECT_BLOCK || IsReachKind(kind); }

// Tells whether `kind` may not be added after `earlier`. Two different big-block kinds exclude
// each other, so COLLECT_BLOCK is refused after REACH_BLOCK. Equal kinds pass here, because Admits
// rejects duplicates itself.
bool Refuses(GoalType earlier, GoalType kind) {
  if (kind == USE_BOOSTER) return earlier == STOP_SPIN || earlier == USE_BUTTON_PUSH_ROW;
  if (kind == USE_BUTTON_PUSH_ROW) return earlier == USE_BOOSTER;
  return kind != earlier && IsAboutBigBlocks(kind) && IsAboutBigBlocks(earlier);
}

// One day's pick. The fixed slots are taken from the back, and the free ones fill from the front.
class Pick {
 public:
  Pick(std::vector<Goal> pool, const GoalCircumstances& player, Random& random)
      : pool_(std::move(pool)), player_(player), random_(random) {}

  std::vector<Goal> Run() {
    // The video slot must be fixed before the push-row slot: each Fix lowers freeSlots_, first to
    // 2 and then to 1.
    FixVideoGoal();
    if (!player_.endlessUnlocked && !player_.everCompletedPushRow) {
      Fix(kPushRowSlot, *std::ranges::find(pool_, USE_BUTTON_PUSH_ROW, &Goal::goalType));
    }
    if (player_.cheat.IsActive) DrawForcedKinds();
    Draw(kTries, [](GoalType) { return true; });
    // The last resort gives up the pairing rules and only keeps kinds from repeating.
    for (const Goal& goal : pool_) {
      if (HasRoom() && !Contains(kinds_, goal.goalType)) Place(goal);
    }
    return goals_;
  }

 private:
  void FixVideoGoal() {
    std::vector<Goal> videos = pool_;
    std::erase_if(videos, [](const Goal& goal) { return goal.goalType != WATCH_VIDEO; });
    Fix(kVideoGoalSlot, random_.Pick(videos));
  }

  void DrawForcedKinds() {
    random_.Shuffle(pool_);
    // With a single free slot only the first forced kind counts, and it gets more tries.
    const bool both = freeSlots_ == 2;
    // Forced kinds still have to pass Admits. Slots they leave open go to the ordinary draw.
    Draw(both ? kTries : kTriesForOneForcedKind, [&](GoalType kind) {
      return kind == player_.cheat.CheatGoalType1 || (both && kind == player_.cheat.CheatGoalType2);
    });
  }

  template <class Wanted>
  void Draw(int tries, const Wanted& isWanted) {
    for (; tries > 0 && HasRoom(); --tries) {
      const Goal& goal = pool_[RandomIndex(pool_, random_)];
      if (isWanted(goal.goalType) && Admits(goal.goalType)) Place(goal);
    }
  }

  bool Admits(GoalType kind) const {
    // For a beginner the push-row goal is a lesson, and is given only until it is learnt.
    if (kind == USE_BUTTON_PUSH_ROW && !player_.endlessUnlocked) return false;
    return !Contains(kinds_, kind) && CanStandWithAnotherGoal(kinds_, kind);
  }

  bool HasRoom() const { return filled_ < freeSlots_; }

  void Fix(int slot, const Goal& goal) {
    Put(slot, goal);
    freeSlots_ = slot;
  }

  void Place(const Goal& goal) { Put(filled_++, goal); }

  // Kinds are recorded in order of placing, not of slot, so the fixed goals restrict the later
  // draws: a fixed push-row goal rules out a booster goal.
  void Put(int slot, const Goal& goal) {
    goals_[slot] = goal;
    kinds_.push_back(goal.goalType);
  }

  std::vector<Goal> pool_;
  const GoalCircumstances& player_;
  Random& random_;
  // Full size from the start, because slot 2 is written first.
  std::vector<Goal> goals_ = std::vector<Goal>(kGoalsPerDay);
  std::vector<GoalType> kinds_;
  int freeSlots_ = kGoalsPerDay;
  int filled_ = 0;
};

}  // namespace

bool CanStandWithAnotherGoal(std::span<const GoalType> taken, GoalType kind) {
  return std::ranges::none_of(taken, [kind](GoalType earlier) { return Refuses(earlier, kind); });
}

size_t RandomIndex(std::span<const Goal> data, Random& random) {
  const auto weight = [](const Goal& goal) { return static_cast<int>(goal.frequency); };
  int total = 0;
  for (const Goal& goal : data) total += weight(goal);
  // With weights 10, 25 and 50 the total is 85. A value of 40 falls to 30, then 5, then -45, which
  // selects index 2; a value of 10 falls to 0 and then -25, which selects index 1.
  int rest = random.Range(0, total);
  for (size_t i = 0; i < data.size(); ++i) {
    rest -= weight(data[i]);
    if (rest < 0) return i;
  }
  return 0;
}

std::vector<Goal> GetRandomGoals(std::vector<Goal> pool, const GoalCircumstances& player,
                                 Random& random) {
  return Pick(std::move(pool), player, random).Run();
}

}  // namespace tessory
