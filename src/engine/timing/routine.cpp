#include "engine/timing/routine.h"

#include "engine/timing/scheduler.h"

namespace tessory {
namespace {

// So that rounding does not make a wait of a whole number of frames one frame longer.
constexpr double kSlack = 1e-4;

}  // namespace

RoutineHandle::RoutineHandle(Fiber& fiber) : fiber_(fiber) {}

void RoutineHandle::Stop() {
  if (fiber_) static_cast<Fiber&>(*fiber_).Stop();
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().fiber->Suspend(frame, *this); }

void Seconds::Begin(const StageClock& clock) { end_ += clock.scaled - kSlack; }
bool Seconds::IsOver(const StageClock& clock) { return clock.scaled >= end_; }

void RealSeconds::Begin(const StageClock& clock) { end_ += clock.unscaled - kSlack; }
bool RealSeconds::IsOver(const StageClock& clock) { return clock.unscaled >= end_; }

}  // namespace tessory
