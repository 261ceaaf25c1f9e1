/*
 * Runs coroutines as fibers. Starting one runs it at once up to its first wait, which calls
 * Suspend to record the wait and the innermost frame. RunFrame and RunEndOfFrame then resume the
 * fibers whose wait is over. Stopping only retires a fiber; RunEndOfFrame frees it.
 */
#include "engine/timing/scheduler.h"

namespace tessory {

Fiber::Fiber(Routine routine, const Component& owner, Lifespan lifespan, const StageClock& clock)
    : routine_(std::move(routine)),
      owner_(&owner),
      lifespan_(lifespan),
      clock_(clock),
      innermost_(routine_.frame_) {
  // Must precede the first resume: an awaited routine copies this pointer from its caller.
  innermost_.promise().fiber = this;
}

void Fiber::Resume() {
  wait_ = nullptr;
  innermost_.resume();
  // Asks the outermost routine, since the end of an awaited one only passes control back to its
  // caller.
  if (routine_.frame_.done()) Retire();
}

void Fiber::Suspend(Routine::Frame innermost, Wait& wait) {
  innermost_ = innermost;
  wait_ = &wait;
  waitingSinceFrame_ = clock_.frame;
  wait.Begin(clock_);
}

bool Fiber::IsDue(bool endOfFrame) {
  if (!IsAlive() || !wait_ || wait_->IsForEndOfFrame() != endOfFrame) return false;
  return endOfFrame || (clock_.frame > waitingSinceFrame_ && wait_->IsOver(clock_));
}

RoutineHandle Scheduler::Start(Routine routine, const Component& owner, Lifespan lifespan) {
  Fiber& fiber =
      *fibers_.emplace_back(std::make_unique<Fiber>(std::move(routine), owner, lifespan, clock_));
  fiber.Resume();
  return RoutineHandle(fiber);
}

void Scheduler::StopAll(const Component& owner, Lifespan upTo) {
  for (const auto& fiber : fibers_) {
    // WhileAlive as the limit stops both kinds, WhileActive only its own.
    if (fiber->EndsWith(owner, upTo)) fiber->Stop();
  }
}

void Scheduler::RunEndOfFrame() {
  ResumeDue(true);
  std::erase_if(fibers_, [](const auto& fiber) { return !fiber->IsAlive(); });
}

void Scheduler::ResumeDue(bool endOfFrame) {
  // By index, and only those there now: a resumed routine may start others.
  for (size_t i = 0, count = fibers_.size(); i < count; ++i) {
    if (fibers_[i]->IsDue(endOfFrame)) fibers_[i]->Resume();
  }
}

}  // namespace tessory
