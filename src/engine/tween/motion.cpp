/*
 * Keeps the time of tweens and drives their tracks. Update advances the live motions that no
 * sequence owns; Seek turns elapsed time into a loop and a fraction, and Apply eases these into
 * progress for the track. Callbacks can kill or reset the motion in the middle of this, so Seek
 * stops as soon as Call or Apply returns false.
 */
#include "engine/tween/motion.h"

#include <algorithm>

#include "engine/core/stage.h"

namespace tessory {

void Motion::Advance(const StageClock& clock) {
  if (!target) return Kill();
  if (paused || finished_) return;
  Seek(elapsed_ + (inGameTime ? clock.delta : clock.unscaledDelta) * speed);
}

void Motion::Seek(double time) {
  if (finished_ || !IsAlive() || !target) return;
  elapsed_ = time;
  if (time < delay - kSlack) return;
  if (!std::exchange(started_, true)) {
    Begin();
    if (!Call(onStart)) return;
  }

  const Moment now = MomentAt(time);
  // A long step finishes each loop it passes: going from loop 0 to 2 applies the end of loops 0
  // and 1, with onStepComplete after each.
  while (loop_ < now.loop) {
    if (!Apply(loop_++, 1) || !Call(onStepComplete)) return;
    // An odd Yoyo loop runs the track backwards from where it stands, so only a forward pass
    // resets it.
    if (loopKind != Loop::Yoyo || loop_ % 2 == 0) track->Reset();
  }
  if (!Apply(now.loop, now.t) || !Call(onUpdate) || !now.isEnd) return;

  finished_ = true;
  if (Call(onStepComplete) && Call(onComplete) && !keepAlive && !nested) Kill();
}

void Motion::Show(double time) {
  // Before Begin there is no start value to show.
  if (!begun_ || !IsAlive() || !target) return;
  const Moment then = MomentAt(time);
  Apply(then.loop, then.t);
}

void Motion::Reset() {
  ++resets_;
  elapsed_ = 0;
  loop_ = 0;
  started_ = finished_ = false;
  track->Reset();
}

void Motion::Begin() {
  // Reset leaves begun_ set, so a replay calls onStart again but does not read a new start value.
  if (!std::exchange(begun_, true)) track->Begin();
}

Motion::Moment Motion::MomentAt(double time) const {
  // Three loops of one second end as loop 2 at 1; dividing would give loop 3 at 0.
  if (loops >= 0 && time >= Length() - kSlack) return {std::max(loops - 1, 0), 1, true};
  if (duration <= 0) return {0, 1, false};
  const double passes = std::max(time - delay, 0.0) / duration;
  return {static_cast<int>(passes), static_cast<float>(passes - std::floor(passes)), false};
}

float Motion::Progress(int loop, float t) const {
  if (loopKind == Loop::Yoyo && loop % 2 == 1) t = 1 - t;
  return Evaluate(ease, t, overshoot) + (loopKind == Loop::Incremental ? loop : 0);
}

bool Motion::Call(const Action& callback) {
  if (!callback) return true;
  // A changed count shows that the callback reset the motion, which makes the caller's loop and
  // time stale.
  const int resets = resets_;
  callback();
  return IsAlive() && target && resets == resets_;
}

bool Motion::Apply(int loop, float t) {
  const int resets = resets_;
  track->Apply(Progress(loop, t));
  return IsAlive() && target && resets == resets_;
}

Tween Tweener::Start(TweenTarget target, float seconds, std::unique_ptr<Track> track) {
  auto motion = std::make_shared<Motion>(target.object, seconds, std::move(track));
  return Tween(*target.stage.tweener().motions_.emplace_back(std::move(motion)));
}

void Tweener::Update(const StageClock& clock) {
  // By index, and only those there now: callbacks may start others.
  for (size_t i = 0, count = motions_.size(); i < count; ++i) {
    // Refers to the motion itself, so it stays valid when a callback makes the vector grow.
    Motion& motion = *motions_[i];
    if (motion.IsAlive() && !motion.nested) motion.Advance(clock);
  }
  std::erase_if(motions_, [](const auto& motion) { return !motion->IsAlive() || motion->nested; });
}

std::shared_ptr<Motion> Tweener::Release(Motion& motion) {
  const auto found = std::ranges::find(motions_, &motion, &std::shared_ptr<Motion>::get);
  if (found == motions_.end()) return nullptr;
  // Update now skips the motion and drops it from the list; the returned pointer keeps it alive.
  motion.nested = true;
  return *found;
}

}  // namespace tessory
