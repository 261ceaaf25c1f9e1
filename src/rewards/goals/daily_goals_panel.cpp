// The goals panel: its slides, its rows' shortcuts, and the playing of completions.
#include "cosmetics/packages/packages.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goal_prefs_manager.h"
#include "rewards/goals/daily_goals.h"
#include "rewards/goals/in_game_notification.h"
#include "rewards/goals/widgets/daily_goals_view.h"
#include "rewards/presentation/panel_lights.h"
#include "screens/state_manager.h"
#include "services/analytics/game_event_log.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

namespace record = DailyGoalPrefsManager;
using DailyGoalsConstant::GOALSINDEX;

// By the number of completed goals.
constexpr std::array progressbarLevel{0.f, 0.395f, 0.6675f, 1.f};
constexpr int kThemesTab = 0, kBlocksTab = 1, kEffectsTab = 3;

}  // namespace

void DailyGoals::BindPanel() {
  view_->close->OnClick("DailyGoals.OnButtonCloseClicked", [this] { OnButtonCloseClicked(); });
  view_->pointManager->Init(DailyGoalsConstant::POINT_VALUES);
  for (int i : GOALSINDEX) {
    view_->goalItems[i]->onPressed = [this](GoalType kind) { OnPressedGoalCallBack(kind); };
    Chest& chest = *view_->chests[i];
    chest.SetQuantity(DailyGoalsConstant::CHEST_REWARDS[i], false);
    chest.button().OnClick("DailyGoals.OnChestClicked", [this, i] { OnChestClicked(i); });
  }
}

bool DailyGoals::IsShown() const { return view_->sheet.canvas->IsEnabled(); }

void DailyGoals::ShowPanelIfRequested() {
  const bool atHome = GameManager::I().state() == State::Home ||
                      StateManager::I().CurrentStateName() == StateManager::defaultStateName;
  if (atHome && std::exchange(GameData::Flags().willOpenDailyGoal, false)) I().ShowPanel();
}

void DailyGoals::ShowPanel(bool /*showFast*/) {
  if (onShowPanel) onShowPanel();
  InGameNotification::I().CancelShowNoti();
  callbackAfterClose_ = {};
  PlayTween(DailyGoalsView::kLight);
  view_->sheet.panelCoin->UpdateText();
  StateManager::I().EnableShield();
  view_->sheet.SlideIn();
  GameEventLog::TrackShowDailyGoal();
  InitGoals(todayGoals_.empty());
  StartCompletions(ANIMATION_DURATION);
}

void DailyGoals::HidePanel(float delay) {
  if (completions_.IsRunning()) return;
  if (onClosePanel) onClosePanel();
  view_->sheet.SlideOut(delay, {}, [this] { OnHidden(); });
}

void DailyGoals::OnHidden() {
  PauseTween(DailyGoalsView::kLight);
  HighlightChest(-1);
  RunOnce(callbackAfterClose_);
}

void DailyGoals::OnButtonCloseClicked() {
  callbackAfterClose_ = {};
  HidePanel(0);
}

void DailyGoals::OnPressedGoalCallBack(GoalType kind) {
  callbackAfterClose_ = GetCallBack(kind);
  kind == GoalType::WATCH_VIDEO ? RunOnce(callbackAfterClose_) : HidePanel(0);
}

Action DailyGoals::GetCallBack(GoalType kind) const {
  const auto play = [this](Mode mode) -> Action {
    if (!onGotoPlay) return {};
    return [this, mode] { onGotoPlay(mode); };
  };
  const auto openTab = [this](int tab) {
    if (OnGotoPackage) Packages::I().PackageIndex = tab;
    return OnGotoPackage;
  };
  using enum GoalType;
  switch (kind) {
    case COLLECT_BLOCK:
    case MERGE_BLOCK:
    case USE_BOOSTER:
    case USE_BUTTON_PUSH_ROW:
    case REACH_BLOCK_NORMAL: return play(Mode::Classic);
    case REACH_BLOCK:
    case REACH_BLOCK_ENDLESS: return play(Mode::Endless);
    case STOP_SPIN: return onGotoSpinWheel;
    case WATCH_VIDEO: return onWatchVideo;
    case SPEND_COIN: return OnGotoShop;
    case UNLOCK_BLOCK_THEME: return openTab(kBlocksTab);
    case UNLOCK_THEME: return openTab(kThemesTab);
    case UNLOCK_EFFECT: return openTab(kEffectsTab);
  }
  return {};
}

void DailyGoals::UpdateGoalItems(bool anim, float delay) {
  for (const auto& row : view_->goalItems) row->UpdateData(anim, delay);
}

void DailyGoals::ShowMilestones(int completed) {
  milestonesShown_ = completed;
  view_->goalProgressbar->SetProgressbar(progressbarLevel[completed]);
  view_->pointManager->SetHighLight(completed - 1);
  HighlightChest(completed - 1);
}

void DailyGoals::RaiseMilestones() {
  view_->goalProgressbar->SetProgressbarWithCallback(progressbarLevel[milestonesShown_], true, 0.1f,
                                                     0,
                                                     [this] { ShowMilestones(milestonesShown_); });
}

void DailyGoals::StartCompletions(float delay) {
  completions_.Stop();
  if (!todayGoals_.empty()) completions_ = StartRoutine(PlayCompletions(delay));
}

Routine DailyGoals::PlayCompletions(float delay) {
  for (int slot : GOALSINDEX) {
    if (!todayGoals_[slot].IsCompleted()) continue;
    GoalItem& row = *view_->goalItems[slot];
    record::WillPlayAnimationCompletedDailyGoal(slot) ? row.SetUpUIBeforeAnimationCompleted()
                                                      : row.SetUpUICompleted();
  }
  ShowMilestones(GetNumGoalWillNotAnimateCompletedAnimation());
  co_await Seconds(delay + 0.3f);

  bool playedAny = false;
  for (int slot : GOALSINDEX) {
    if (!todayGoals_[slot].IsCompleted()) continue;
    if (!record::WillPlayAnimationCompletedDailyGoal(slot)) continue;
    record::SetWillPlayAnimationCompletedDailyGoal(slot, false);
    milestonesShown_ = GetNumGoalWillNotAnimateCompletedAnimation();
    view_->goalItems[slot]->PlayAnimationCompletedGoal(view_->rectBlueCoin->Position(),
                                                       [this] { RaiseMilestones(); });
    playedAny = true;
    co_await Seconds(0.2f);
  }
  if (playedAny) co_await Seconds(1);
}

}  // namespace tessory
