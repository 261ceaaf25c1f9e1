/*
 * Drives a component through its hooks and ties its routines to its life. Sync compares the wanted
 * state with live_ and calls what is due, so enabling, node activation and disposal all go through
 * it. Dispose ends with the handles emptied, while the node's Detach hands the memory to the
 * stage.
 */
#include "engine/core/component.h"

#include "engine/core/stage.h"
#include "platform/log.h"

namespace tessory {
namespace {

Routine Once(float delay, Action action) {
  co_await Seconds(delay);
  action();
}

Routine Repeatedly(float firstDelay, float period, Action action) {
  for (co_await Seconds(firstDelay);; co_await Seconds(period)) action();
}

}  // namespace

Stage& Component::stage() const { return node_->stage(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // In a constructor there is no node yet; Node::Attach calls Sync later.
  if (node_) Sync();
}

void Component::SetActive(bool active) { node_->SetActive(active); }

void Component::Destroy() {
  if (disposing_) return;
  Dispose();
  node_->Detach(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (disposing_ || !node_->IsActive()) {
    Log::Warn("A routine cannot start on the inactive object {}", node_->Name());
    return {};
  }
  hasRoutines_ = true;
  return stage().scheduler().Start(std::move(routine), *this, Lifespan::WhileActive);
}

void Component::StopAllRoutines() {
  if (hasRoutines_) stage().scheduler().StopAll(*this, Lifespan::WhileActive);
}

RoutineHandle Component::CallAfter(float seconds, Action action) {
  return StartCall(Once(seconds, std::move(action)));
}

RoutineHandle Component::CallEvery(float firstDelay, float period, Action action) {
  return StartCall(Repeatedly(firstDelay, period, std::move(action)));
}

RoutineHandle Component::StartCall(Routine routine) {
  if (disposing_) return {};
  hasRoutines_ = true;
  return stage().scheduler().Start(std::move(routine), *this, Lifespan::WhileAlive);
}

void Component::Sync() {
  if (!awake_ && !disposing_ && node_->IsActive()) {
    // Set before the hook, so that a nested Sync cannot wake it twice.
    awake_ = true;
    Awake();
  }
  // Worked out after Awake, which may itself disable or destroy the component.
  const bool live = enabled_ && !disposing_ && node_->IsActive();
  if (live == live_) return;
  live_ = live;
  if (!live) return OnDisable();
  if (!started_) stage().newcomers_.emplace_back(*this);
  OnEnable();
}

void Component::Dispose() {
  if (disposing_) return;
  disposing_ = true;
  // With disposing_ set, this can only lead to OnDisable, and only if the component was live.
  Sync();
  if (awake_) OnDestroy();
  if (hasRoutines_) stage().scheduler().StopAll(*this, Lifespan::WhileAlive);
  Retire();
}

}  // namespace tessory
