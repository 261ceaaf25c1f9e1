#pragma once

#include <memory>
#include <vector>

#include "foundation/core/singleton.h"
#include "rewards/goals/goal.h"

namespace tessory {

struct InGameNotificationView;

// The banner that announces a completed goal. It waits until a screen finds a calm moment for it.
class InGameNotification final : public SceneSingleton<InGameNotification> {
 public:
  explicit InGameNotification(InGameNotificationView view);
  ~InGameNotification() override;

  static bool IsPending() { return Find() && Find()->willShowNotification; }
  static void ShowIfPending();
  // For a screen that was opened over Home or the game: if it was Home, a pending banner also has
  // the goals panel open once that screen closes.
  static void ShowIfPendingAndLeadToGoals();

  // Raises the pending flag, with `goal` queued behind those that already wait.
  void SetWillShowNoti(const Goal& goal);
  // Unforced, it needs a pending banner and none on screen.
  void ShowNotificationItem(bool force);
  void CancelShowNoti() { willShowNotification = false; }

  void Awake() override;
  void Start() override;

  bool willShowNotification = false;

 private:
  void PrepareNext();
  void ShowNoti();
  void HideNoti(bool tapToClose, float delay);
  void OnHidden();
  void OnClick();
  void StopMoving();

  std::unique_ptr<InGameNotificationView> view_;
  std::vector<Goal> queue_;
  bool isShowing_ = false;
  bool isClosing_ = false;
  float offset_ = 0;
  float overshoot_ = 0;
};

void AddInGameNotification(Node& scene);

}  // namespace tessory
