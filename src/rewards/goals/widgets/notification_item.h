#pragma once

#include "rewards/goals/goal.h"
#include "rewards/goals/goal_progressbar.h"

namespace tessory {

// The banner's content: a goal, always shown as done.
struct NotificationItem {
  void Init(const Goal& goal) const;
  void PlayAnimationCompleted() const;

  Handle<Text> txtGoal;
  Handle<GoalProgressbar> goalProgressbar;
  Handle<Node> tickSign;
};

struct InGameNotificationView {
  Handle<Canvas> canvas;
  Handle<Image> imgOverlay;
  // Anchored to the top of the screen. The card hangs below it.
  Handle<Node> rect;
  Handle<Button> button;
  NotificationItem notificationItem;
};

InGameNotificationView BuildInGameNotificationView(Node& node);

}  // namespace tessory
