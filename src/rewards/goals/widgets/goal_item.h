#pragma once

#include <optional>

#include "rewards/goals/goal.h"
#include "rewards/goals/goal_progressbar.h"

namespace tessory {

// A row of the goals panel: one goal, its progress, and a shortcut to where it is advanced.
class GoalItem final : public Component {
 public:
  struct View {
    Handle<Text> txtGoal, txtTitle, txtGoalReward;
    Handle<GoalProgressbar> goalProgressbar;
    kit::PushButton button;
    // Fades and switches off the button without greying it.
    Handle<CanvasGroup> buttonGroup;
    Handle<Node> tickSign, rectBlueCoin;
    Vec2 blueCoinStartPoint;
  };

  explicit GoalItem(View view) : view_(std::move(view)) {}

  void Init(const Goal& goal);
  void UpdateData(bool anim, float delay);
  void SetUpUIBeforeAnimationCompleted();
  void SetUpUICompleted();
  // `callback` runs when the row's blue coin has landed on `target`, a point in the world.
  void PlayAnimationCompletedGoal(Vec2 target, Action callback);

  void Awake() override;

  std::function<void(GoalType)> onPressed;

 private:
  Routine Complete(Vec2 target, Action callback);
  void ShowTick(bool shown, float scale);
  void ShowRewardAsPaid(bool paid);

  View view_;
  std::optional<Goal> goal_;
};

// The style of a goal's text, with the icons that it may name.
TextStyle GoalTextStyle(float size);
GoalItem& AddGoalItem(Node& parent, Vec2 at);

}  // namespace tessory
