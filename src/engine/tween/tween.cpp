/*
 * Implements a chainable handle to a running motion, and the searches that find motions again by
 * target or id. A Tween holds no animation state itself: it keeps a handle, so copies of it steer
 * the same motion. Settings pass through With, which skips the change once the motion or its
 * target is gone and returns a copy for the next call in the chain. The searches walk a stage's
 * tweener and wrap matching motions in new handles.
 */
#include "engine/tween/tween.h"

#include "engine/core/runtime.h"
#include "engine/tween/motion.h"

namespace tessory {

Tween::Tween(Motion& motion) : motion_(motion) {}

// The handle is typed Object, as the header only declares Motion. The cast holds because the
// public constructor accepts nothing but a Motion; an empty handle gives null.
Motion* Tween::motion() const { return static_cast<Motion*>(motion_.Get()); }

// Checks motion and target before it runs the change, so the lambdas below can use the motion
// without a test of their own.
template <class Change>
Tween Tween::With(const Change& change) const {
  if (Motion* running = motion(); running && running->target) change(*running);
  return *this;
}

Tween Tween::Ease(tessory::Ease ease, float overshoot) const {
  return With([&](Motion& m) {
    m.ease = ease;
    m.overshoot = overshoot;
  });
}

Tween Tween::Loops(int count, Loop kind) const {
  return With([&](Motion& m) {
    m.loops = count;
    m.loopKind = kind;
  });
}

// The track must be marked reversed before Begin, since that is when a ValueTrack swaps its ends.
// Apply(0) then shows the new start without waiting for the delay: with x at 2, MoveX to 5 jumps
// to 5 and runs back to 2.
Tween Tween::From() const {
  return With([](Motion& m) {
    m.track->reversed = true;
    m.Begin();
    m.track->Apply(0);
  });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Motion& m) { m.delay = seconds; });
}
Tween Tween::Relative() const {
  return With([](Motion& m) { m.track->relative = true; });
}
Tween Tween::Id(std::string_view id) const {
  return With([&](Motion& m) { m.id = id; });
}
Tween Tween::Speed(float timeScale) const {
  return With([&](Motion& m) { m.speed = timeScale; });
}
Tween Tween::InGameTime() const {
  return With([](Motion& m) { m.inGameTime = true; });
}
Tween Tween::KeepAlive() const {
  return With([](Motion& m) { m.keepAlive = true; });
}
Tween Tween::OnStart(Action action) const {
  return With([&](Motion& m) { m.onStart = std::move(action); });
}
Tween Tween::OnUpdate(Action action) const {
  return With([&](Motion& m) { m.onUpdate = std::move(action); });
}
Tween Tween::OnStepComplete(Action action) const {
  return With([&](Motion& m) { m.onStepComplete = std::move(action); });
}
Tween Tween::OnWaypoint(std::function<void(int)> action) const {
  return With([&](Motion& m) { m.track->onWaypoint = std::move(action); });
}
Tween Tween::OnComplete(Action action) const {
  return With([&](Motion& m) { m.onComplete = std::move(action); });
}
Tween Tween::Pause() const {
  return With([](Motion& m) { m.paused = true; });
}
void Tween::Play() const {
  With([](Motion& m) { m.paused = false; });
}

// Goes past With on purpose of reach: a motion whose target is already gone can still be killed.
void Tween::Kill() const {
  if (motion()) motion()->Kill();
}

void Tween::Complete() const {
  With([](Motion& m) {
    // An endless motion has no last moment to seek to.
    if (m.loops != kForever) m.Seek(m.Length());
  });
}

void Tween::Restart() const {
  // Rewind leaves the motion paused, so Play has to come second.
  Rewind();
  Play();
}

void Tween::Rewind() const {
  With([](Motion& m) {
    m.Show(0);
    m.Reset();
    m.paused = true;
  });
}

// HasEnded comes first because it rules out a null motion before the dereference.
bool Tween::IsPlaying() const { return !HasEnded() && !motion()->paused; }
bool Tween::HasEnded() const { return !motion() || !motion()->target || motion()->IsFinished(); }

Tween DelayedCall(TweenTarget owner, float seconds, Action action) {
  // The bare Track has no value to change, so the motion serves as a timer for its completion
  // action.
  return Tweener::Start(owner, seconds, std::make_unique<Track>()).OnComplete(std::move(action));
}

namespace {

// Compares object identity on the target's own stage, so a search for a node does not match
// motions that belong to its components.
template <class Visit>
void ForEachOf(TweenTarget target, const Visit& visit) {
  target.stage.tweener().ForEach([&](Motion& motion) {
    if (motion.target.Get() == &target.object) visit(motion);
  });
}

}  // namespace

void KillTweens(TweenTarget target) {
  ForEachOf(target, [](Motion& motion) { motion.Kill(); });
}

void KillAllTweens(NodeRef node) {
  KillTweens(*node);
  for (const auto& component : node->Components()) KillTweens(*component);
}

bool IsTweening(TweenTarget target) {
  bool found = false;
  // A finished motion that was kept alive does not count here, although TweensOf still returns it.
  ForEachOf(target, [&](Motion& motion) { found |= !motion.IsFinished(); });
  return found;
}

std::vector<Tween> TweensOf(TweenTarget target) {
  std::vector<Tween> found;
  ForEachOf(target, [&](Motion& motion) { found.emplace_back(motion); });
  return found;
}

std::vector<Tween> TweensWithId(std::string_view id) {
  std::vector<Tween> found;
  Runtime::Current().ActiveStage().tweener().ForEach([&](Motion& motion) {
    if (motion.id == id) found.emplace_back(motion);
  });
  return found;
}

void KillTweensWithId(std::string_view id) {
  // The kills start after the search has ended. A handle whose motion has gone by then does
  // nothing.
  for (const Tween& tween : TweensWithId(id)) tween.Kill();
}

}  // namespace tessory
