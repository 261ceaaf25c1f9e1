// The day's goals: their draw, the calendar, and the progress reports.
#include "rewards/goals/daily_goals.h"

#include <algorithm>

#include "cosmetics/packages/page_view_block_mgr.h"
#include "cosmetics/packages/page_view_collection_mgr.h"
#include "cosmetics/packages/page_view_effects_mgr.h"
#include "cosmetics/packages/page_view_theme_mgr.h"
#include "engine/math/random.h"
#include "engine/timing/time.h"
#include "rewards/goals/daily_goal_prefs_manager.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/goals/rules/daily_goals_data.h"
#include "rewards/goals/widgets/daily_goals_view.h"

namespace tessory {
namespace {

namespace record = DailyGoalPrefsManager;

template <class... Tabs>
bool AreReady() {
  return (Tabs::I().IsInitialized() && ...);
}

template <class Tab>
int LockedItems() {
  return Tab::I().packagesData.GetRemainingItemToUnlock();
}

GoalCircumstances CurrentCircumstances() {
  return {
      .endlessUnlocked = record::IsEndlessModeUnlocked(),
      .endlessPlayed = record::IsPlayedModeEndless(),
      .endlessHighest = record::GetHighestNumberInEndlessMode(),
      .lockedThemes = LockedItems<PageViewThemeMgr>(),
      .lockedBlocks = LockedItems<PageViewBlockMgr>(),
      .lockedEffects = LockedItems<PageViewEffectsMgr>(),
      .everCompletedPushRow =
          record::HaveBeenCompletedGoal(DailyGoalKeys::USE_BUTTON_PUSH_ROW_ONCE),
      .cheat = PerRun<GoalOverride>(),
  };
}

}  // namespace

DailyGoals::DailyGoals(DailyGoalsView view)
    : view_(std::make_unique<DailyGoalsView>(std::move(view))),
      dailyGoalsData_(std::make_unique<DailyGoalsData>(DailyGoalsData::Load())) {}

DailyGoals::~DailyGoals() = default;

void DailyGoals::Awake() {
  OverridableBehaviour::Awake();
  BindPanel();
}

void DailyGoals::Start() { StartRoutine(InitWhenPackagesAreReady()); }

Routine DailyGoals::InitWhenPackagesAreReady() {
  co_await Until(
      AreReady<PageViewBlockMgr, PageViewThemeMgr, PageViewEffectsMgr, PageViewCollectionMgr>);
  InitGoals(true);
}

void DailyGoals::InitGoals(bool forceInit) {
  if (!record::UpdateDailyGoalStatus() && !forceInit) {
    if (!IsShown()) return;
    UpdateGoalItems(true, 0);
    return UpdateGoalsProgress();
  }
  const StoredGoals stored = record::GetToDayGoals(*dailyGoalsData_);
  const bool mustDraw = stored.goals.empty();
  todayGoals_ =
      mustDraw ? dailyGoalsData_->CreateListGoal(CurrentCircumstances(), Rng()) : stored.goals;
  if (mustDraw || stored.willChangeGoal) record::SetToDayGoal(todayGoals_);
  for (int slot : DailyGoalsConstant::GOALSINDEX) view_->goalItems[slot]->Init(todayGoals_[slot]);
}

void DailyGoals::UpdateMe() {
  timer_ += Time::Delta();
  if (timer_ < kTickSeconds) return;
  timer_ = 0;
  if (onUpdateTimer) onUpdateTimer();
  UpdateDailyGoals();
}

void DailyGoals::UpdateDailyGoals() {
  if (record::UpdateDailyGoalStatus()) {
    InitGoals(true);
    UpdateGoalsProgress();
  }
  // A panel that has closed meanwhile keeps its completions for the next time.
  if (!std::exchange(updateUI, false) || !IsShown()) return;
  constexpr float kDelay = 0.1f;
  UpdateGoalItems(true, kDelay);
  StartCompletions(kDelay);
}

void DailyGoals::RandomGoals() {
  record::DeleteToDayGoals();
  UpdateDailyGoals();
}

void DailyGoals::AddProgress(GoalType kind, int amount) {
  Advance(std::ranges::find(todayGoals_, kind, &Goal::goalType) - todayGoals_.begin(), amount);
}

void DailyGoals::AddProgress(DailyGoalKeys key, int amount) {
  Advance(std::ranges::find(todayGoals_, key, &Goal::prefsKey) - todayGoals_.begin(), amount);
}

void DailyGoals::Advance(int slot, int amount) {
  if (slot >= std::ssize(todayGoals_)) return;
  const Goal& goal = todayGoals_[slot];
  if (goal.IsCompleted()) return;
  record::AddGoalProgress(goal.prefsKey, amount);
  if (goal.IsCompleted()) RecordCompletion(slot, !IsShown());
}

void DailyGoals::AddProgressReachXBlock(DailyGoalKeys key, int value) {
  for (int slot = 0; slot < std::ssize(todayGoals_); ++slot) {
    const Goal& goal = todayGoals_[slot];
    if (goal.prefsKey != key || goal.IsCompleted()) continue;
    if (record::GetGoalProgress(key) < value) record::SetGoalProgress(key, value);
    if (goal.IsCompleted()) RecordCompletion(slot, true);
  }
}

void DailyGoals::RecordCompletion(int slot, bool withBanner) {
  const Goal& goal = todayGoals_[slot];
  record::SetHaveBeenCompletedGoal(goal.prefsKey, true);
  record::SetWillPlayAnimationCompletedDailyGoal(slot, true);
  if (withBanner) InGameNotification::I().SetWillShowNoti(goal);
}

int DailyGoals::GetNumGoalCompleted() const {
  return std::ranges::count_if(todayGoals_, [](const Goal& goal) { return goal.IsCompleted(); });
}

int DailyGoals::GetNumGoalWillNotAnimateCompletedAnimation() const {
  int count = 0;
  for (int slot = 0; slot < std::ssize(todayGoals_); ++slot) {
    count += todayGoals_[slot].IsCompleted() && !record::WillPlayAnimationCompletedDailyGoal(slot);
  }
  return count;
}

bool DailyGoals::AnyCompleted() const {
  for (int chest = GetNumGoalCompleted(); chest-- > 0;) {
    if (!record::IsChestCollected(chest)) return true;
  }
  return false;
}

void AddDailyGoals(Node& scene) {
  Node& node = scene.AddChild("DailyGoals");
  node.Add<DailyGoals>(BuildDailyGoalsView(node));
}

}  // namespace tessory
