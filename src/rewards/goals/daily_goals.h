#pragma once

#include <memory>
#include <vector>

#include "foundation/core/update_manager.h"
#include "foundation/game_types.h"
#include "rewards/goals/goal.h"

namespace tessory {

class DailyGoalsData;
struct DailyGoalsView;

// Today's three goals and their panel. The whole game reports its progress here.
class DailyGoals final : public UpdatedSceneSingleton<DailyGoals> {
 public:
  // The event that Home stamps when it opens the panel.
  static constexpr std::string_view KeyAutoShowDailyGoals = "KeyAutoShowDailyGoals";
  static constexpr float ANIMATION_DURATION = 0.4f;

  explicit DailyGoals(DailyGoalsView view);
  ~DailyGoals() override;

  // ---- Progress. A report that matches no open goal changes nothing.

  void AddProgress(GoalType kind, int amount);
  void AddProgress(DailyGoalKeys key, int amount);
  // Keeps the highest value.
  void AddProgressReachXBlock(DailyGoalKeys key, int value);

  // Empty during the first frames.
  const std::vector<Goal>& TodayGoals() const { return todayGoals_; }
  // Whether a chest is earned and not yet taken.
  bool AnyCompleted() const;
  bool AnyUnCompleteGoal() const { return GetNumGoalCompleted() < kGoalsPerDay; }
  int GetNumGoalCompleted() const;
  int GetNumGoalWillNotAnimateCompletedAnimation() const;

  // Catches up with the calendar and with `updateUI`, without waiting for the next tick.
  void UpdateDailyGoals();
  // For developers: draws today's goals again.
  void RandomGoals();

  // ---- The panel.

  void ShowPanel(bool showFast = false);
  // For a screen that has just closed: opens the panel if GameData's `willOpenDailyGoal` asks. The
  // panel belongs to Home, so anywhere else the request keeps waiting.
  static void ShowPanelIfRequested();
  // Refused while completions are being played.
  void HidePanel(float delay);
  bool IsShown() const;

  void Awake() override;
  void Start() override;
  void UpdateMe() override;

  // Asks the next tick to refresh the rows and play their completions.
  bool updateUI = false;

  // Home sets these. The first runs every second.
  Action onUpdateTimer;
  Action onShowPanel;
  Action onClosePanel;
  std::function<void(Mode)> onGotoPlay;
  Action onGotoSpinWheel;
  Action onWatchVideo;
  Action OnGotoShop;
  Action OnGotoPackage;

 private:
  static constexpr float kTickSeconds = 1;

  Routine InitWhenPackagesAreReady();
  void InitGoals(bool forceInit);
  void Advance(int slot, int amount);
  void RecordCompletion(int slot, bool withBanner);

  void BindPanel();
  void OnHidden();
  void OnButtonCloseClicked();
  void OnPressedGoalCallBack(GoalType kind);
  Action GetCallBack(GoalType kind) const;
  void UpdateGoalItems(bool anim, float delay);
  void UpdateGoalsProgress() { ShowMilestones(GetNumGoalCompleted()); }
  void ShowMilestones(int completed);
  void StartCompletions(float delay);
  Routine PlayCompletions(float delay);
  void RaiseMilestones();

  void HighlightChest(int index);
  void OnChestClicked(int index);
  void PresentReward(int index, int coinsBefore);
  Routine PlayEffectGetCoin(int start, int valueToAdd, bool playAnimationCompletedGoal);

  std::unique_ptr<DailyGoalsView> view_;
  std::unique_ptr<DailyGoalsData> dailyGoalsData_;
  std::vector<Goal> todayGoals_;
  RoutineHandle completions_;
  // The completed goals that the bar has been told of.
  int milestonesShown_ = 0;
  Action callbackAfterClose_;
  float timer_ = 0;
};

void AddDailyGoals(Node& scene);

}  // namespace tessory
