/*
 * Shows completed goals one after another on a single banner. SetWillShowNoti queues a goal and
 * raises the pending flag, and a screen later lets the banner in through one of the static
 * methods. ShowNotificationItem starts the entry and the delayed exit together, and OnHidden goes
 * on to the next queued goal without waiting for a screen. With A, B and C announced in advance, A
 * already sits in the item and B and C in queue_, so one call shows all three.
 */
#include "rewards/goals/in_game_notification.h"

#include "engine/tween/tween.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "foundation/ui/screen_scale.h"
#include "platform/log.h"
#include "rewards/goals/widgets/notification_item.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

using Constant::ANIMATION_DURATION;

constexpr float kHoldSeconds = 2.5f;
constexpr float kHiddenY = 500;
constexpr float kFullOvershoot = 1.7f;

}  // namespace

InGameNotification::InGameNotification(InGameNotificationView view)
    : view_(std::make_unique<InGameNotificationView>(std::move(view))) {}

InGameNotification::~InGameNotification() = default;

void InGameNotification::Awake() {
  view_->canvas->SetEnabled(false);
  view_->rect->SetAnchoredY(kHiddenY);
  view_->button->OnClick("InGameNotification.OnClick", [this] { OnClick(); });
}

void InGameNotification::Start() {
  const float height = node().Size().y;
  offset_ = ScreenScale::RatioScale() >= 1 ? 552 : height / 2 + 30;
  // A tall node overshoots less: at twice kMenuLayout.y the factor is 0.5 * 1.7 = 0.85, and the
  // cap of 1 keeps it at 1.7 or below.
  overshoot_ = std::fmin(kMenuLayout.y / height, 1) * kFullOvershoot;
}

void InGameNotification::ShowIfPending() {
  if (IsPending()) I().ShowNotificationItem(false);
}

void InGameNotification::ShowIfPendingAndLeadToGoals() {
  if (!IsPending()) return;
  // Assigned in both cases, so arriving from a state other than Home clears the flag.
  GameData::Flags().willOpenDailyGoal = GameManager::I().previousState == State::Home;
  ShowIfPending();
}

void InGameNotification::SetWillShowNoti(const Goal& goal) {
  Log::Info("SetWillShowNoti - Enqueue {}", goal.goalName);
  queue_.push_back(goal);
  // A banner that is on screen, or still waits for its moment, keeps its goal.
  if (!view_->canvas->IsEnabled() && !willShowNotification) PrepareNext();
  willShowNotification = true;
}

void InGameNotification::PrepareNext() {
  // Needs a non-empty queue. The item is filled before the erase, which destroys the goal that
  // front() refers to.
  view_->notificationItem.Init(queue_.front());
  queue_.erase(queue_.begin());
}

void InGameNotification::ShowNotificationItem(bool force) {
  if (!force && (view_->canvas->IsEnabled() || !willShowNotification)) return;
  isClosing_ = false;
  willShowNotification = false;
  view_->canvas->SetEnabled(true);
  StopMoving();
  ShowNoti();
  // The delay counts from now, so the entry animation uses up part of it.
  HideNoti(false, kHoldSeconds);
}

void InGameNotification::ShowNoti() {
  isShowing_ = true;
  Fade(view_->imgOverlay, 1, ANIMATION_DURATION).Ease(Ease::OutBack, overshoot_);
  MoveLocalY(view_->rect, offset_, ANIMATION_DURATION)
      .Ease(Ease::OutBack, overshoot_)
      .OnComplete([this] {
        isShowing_ = false;
        view_->notificationItem.PlayAnimationCompleted();
      });
}

void InGameNotification::HideNoti(bool tapToClose, float delay) {
  // During the delay of an automatic exit this stays false, so a tap can still close the banner
  // early.
  isClosing_ = tapToClose;
  Fade(view_->imgOverlay, 0, ANIMATION_DURATION).Ease(Ease::InBack, overshoot_).Delay(delay);
  MoveAnchoredY(view_->rect, kHiddenY, ANIMATION_DURATION)
      .Ease(Ease::InBack, overshoot_)
      .Delay(delay)
      .OnStart([this] { isClosing_ = true; })
      .OnComplete([this] { OnHidden(); });
}

void InGameNotification::OnHidden() {
  view_->canvas->SetEnabled(false);
  if (queue_.empty()) return;
  PrepareNext();
  ShowNotificationItem(true);
}

void InGameNotification::OnClick() {
  if (isClosing_ || isShowing_) return;
  // Removes the exit that still waits for its delay, so that only the immediate one runs.
  StopMoving();
  HideNoti(true, 0);
}

void InGameNotification::StopMoving() {
  KillTweens(view_->rect);
  KillTweens(view_->imgOverlay);
}

void AddInGameNotification(Node& scene) {
  Node& node = scene.AddChild("InGameNotification");
  node.Add<InGameNotification>(BuildInGameNotificationView(node));
}

}  // namespace tessory
