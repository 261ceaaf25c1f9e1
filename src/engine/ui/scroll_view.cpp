/*
 * Turns swipes and elapsed time into one offset and places the content by it. During a drag,
 * OnSwipe sets the offset and tracks its speed; otherwise Update lets Settle spring back, coast or
 * stop. The speed survives the end of a swipe, which is what the coasting starts from. Changes of
 * the offset go through MoveTo, which then calls OnScrolled for derived classes.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/stage.h"
#include "engine/gfx/graphic.h"

namespace tessory {
namespace {

// Rates, each per second.
constexpr float kFriction = 2.5f;
constexpr float kSpringRate = 18;
constexpr float kSpeedTracking = 30;

// In lengths of the view.
constexpr float kRestDistance = 0.001f;
constexpr float kRestSpeed = 0.02f;

// How much of a pull beyond an end the content follows at first.
constexpr float kGive = 0.55f;

// Follows ever less, and never by as much as `limit`.
float Stretch(float pull, float limit) {
  // A pull of 100 with a limit of 100 gives 5500 / 155, about 35. The zero test also avoids 0 / 0
  // when the limit is zero.
  return pull == 0 ? 0 : pull * kGive * limit / (std::abs(pull) * kGive + limit);
}

}  // namespace

// Made on first use, so callers need not wait for Awake.
Node& ScrollView::Content() {
  if (content_) return *content_;
  content_ = node().AddChild("content");
  if (axis_ == Axis::Vertical) {
    return content_->SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  }
  return content_->SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft);
}

float ScrollView::MaxOffset() const {
  return content_ ? std::max(Along(axis_, content_->Size()) - ViewLength(), 0.f) : 0;
}

void ScrollView::SetOffset(float offset) {
  offset = Clamp(offset, 0, MaxOffset());
  speed_ = 0;
  // Shifts the held point along with the jump, so that a drag in progress goes on from the new
  // offset instead of snapping back.
  grip_ += offset - offset_;
  MoveTo(offset);
}

void ScrollView::Awake() {
  node().SetClipsChildren(true);
  if (!node().Get<Graphic>()) node().Add<TouchArea>();
  node().Get<Graphic>()->raycastTarget = true;
}

void ScrollView::Update() {
  if (!dragging_) Settle(stage().clock().unscaledDelta);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  speed_ = 0;
}

void ScrollView::OnSwipeBegin(const Pointer& pointer) {
  if (!IsActiveAndEnabled()) return;
  dragging_ = true;
  speed_ = 0;
  // Measured from where the press began, so movement before the swipe started counts too.
  grip_ = offset_ + Project(pointer.pressedAt);
  dragBegan.Emit();
}

void ScrollView::OnSwipe(const Pointer& pointer) {
  if (!dragging_) return;
  const float pulledTo = grip_ - Project(pointer.world);
  const float withinEnds = Clamp(pulledTo, 0, MaxOffset());
  const float offset = withinEnds + Stretch(pulledTo - withinEnds, ViewLength());
  if (const float seconds = stage().clock().unscaledDelta; seconds > 0) {
    // Smooths the speed by elapsed time: at 1/60 s the old speed keeps a weight of exp(-0.5),
    // about 0.61.
    speed_ = Lerp((offset - offset_) / seconds, speed_, std::exp(-kSpeedTracking * seconds));
  }
  MoveTo(offset);
  dragged.Emit();
}

void ScrollView::OnSwipeEnd(const Pointer&) {
  if (std::exchange(dragging_, false)) dragEnded.Emit();
}

void ScrollView::Settle(float seconds) {
  // Being beyond an end takes precedence over coasting.
  if (const float withinEnds = Clamp(offset_, 0, MaxOffset()); withinEnds != offset_) {
    SpringTo(withinEnds, seconds);
  } else if (std::abs(speed_) > kRestSpeed * ViewLength()) {
    speed_ *= std::exp(-kFriction * seconds);
    MoveTo(offset_ + speed_ * seconds);
  } else {
    speed_ = 0;
  }
}

// A critically damped spring, solved exactly so that it is the same at any frame rate.
void ScrollView::SpringTo(float target, float seconds) {
  const float decay = std::exp(-kSpringRate * seconds);
  // Uses the old speed and offset, as do the next two lines, so speed_ is replaced last. From rest
  // 18 units away, after 1/18 s the drift is 18 and the distance 36 * 0.368, about 13.2.
  const float drift = (speed_ + kSpringRate * (offset_ - target)) * seconds;
  float distance = (offset_ - target + drift) * decay;
  speed_ = (speed_ - kSpringRate * drift) * decay;
  // Both must be small, or a fast pass across the target would stop dead.
  if (std::abs(distance) <= kRestDistance * ViewLength() &&
      std::abs(speed_) <= kRestSpeed * ViewLength()) {
    distance = speed_ = 0;
  }
  // At rest nothing moves, so OnScrolled is not called.
  if (target + distance != offset_) MoveTo(target + distance);
}

void ScrollView::MoveTo(float offset) {
  // Stored first, since OnScrolled may read Offset().
  offset_ = offset;
  Content().SetAnchoredPosition(-Forward(axis_) * offset);
  OnScrolled();
}

float ScrollView::Project(Vec2 world) const {
  // Forward flips the vertical axis, so values grow downwards: a local y of -30 gives 30.
  return Along(axis_, node().WorldToLocal(world) * Forward(axis_));
}

}  // namespace tessory
