/*
 * Moves a hand along a stored path in an endless coroutine: jump to the start, fade in, travel,
 * fade out. The two Init methods fill in the path and restart the routine; FadeInHand restarts it
 * on the same path, from the beginning.
 */
#include "session/tutorial/perfect_arc_move.h"

#include "foundation/constant.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {
namespace {

constexpr int kArcSteps = 20;
constexpr float kPassFadeTime = 0.2f;
constexpr float kSecondsPerPoint = 0.3f;

}  // namespace

// Clockwise mirrors x: with radius 2, half a circle runs from (-2, 0) over (0, 2) to (2, 0) around
// the centre.
Vec2 Arc::PointAt(float degrees) const {
  return center + Heading(degrees) * Vec2(clockwise ? -radius : radius, radius);
}

std::vector<Vec2> Arc::CreatePath() const {
  std::vector<Vec2> points;
  // For 180 degrees the points lie at 9, 18 and so on up to 171.
  for (int i = 1; i < kArcSteps; ++i) points.push_back(PointAt(i * angle / kArcSteps));
  return points;
}

void PerfectArcMove::InitCirleMotion(float radius, bool clockwise, float angle) {
  // The centre is read once, since the hand itself moves along the arc afterwards.
  const Arc arc{node().Position(), radius * ScreenScale::RatioScale(), clockwise, angle};
  isCircleMove_ = true;
  start_ = arc.PointAt(1);
  path_ = arc.CreatePath();
  Restart();
}

void PerfectArcMove::InitMotion(std::vector<Vec2> points) {
  isCircleMove_ = false;
  path_ = std::move(points);
  if (!path_.empty()) start_ = path_.front();
  Restart();
}

void PerfectArcMove::FadeInHand() {
  if (PerfectArcMove* hand = Find()) hand->Restart();
}

void PerfectArcMove::FadeOutHand() {
  PerfectArcMove* hand = Find();
  if (!hand) return;
  // Without this the routine would fade the hand in again.
  hand->Stop();
  hand->FadeTo(0, kPassFadeTime);
}

void PerfectArcMove::HideHand() {
  PerfectArcMove* hand = Find();
  if (!hand) return;
  hand->Stop();
  hand->Dismiss();
}

void PerfectArcMove::Restart() {
  Stop();
  if (!path_.empty()) StartRoutine(Point());
}

void PerfectArcMove::Stop() {
  StopAllRoutines();
  KillTweens(node());
}

Routine PerfectArcMove::Point() {
  while (true) {
    sp_->SetColor(Constant::TRANSPARENT_COLOR);
    node().SetPosition(start_);
    FadeTo(1, kPassFadeTime);
    co_await FollowPath().Delay(kPassFadeTime);
    co_await FadeTo(0, kPassFadeTime);
  }
}

Tween PerfectArcMove::FollowPath() {
  if (isCircleMove_) return MovePath(node(), path_, Constant::Live().CIRCLE_MOTION_SPEED);
  return MovePath(node(), path_, kSecondsPerPoint * path_.size(), kStraight);
}

}  // namespace tessory
