#pragma once

#include <memory>
#include <vector>

#include "engine/timing/routine.h"
#include "engine/timing/time.h"

namespace tessory {

class Component;

// What ends a routine before its time, besides being stopped.
enum class Lifespan { WhileActive, WhileAlive };

// One started routine, with the routines it is awaiting.
class Fiber final : public Object {
 public:
  Fiber(Routine routine, const Component& owner, Lifespan lifespan, const StageClock& clock);

  void Resume();
  void Suspend(Routine::Frame innermost, Wait& wait);
  // A fiber that stops itself still runs on to its next wait.
  void Stop() { Retire(); }

  bool IsDue(bool endOfFrame);
  bool EndsWith(const Component& owner, Lifespan upTo) const {
    return owner_ == &owner && lifespan_ <= upTo;
  }

 private:
  Routine routine_;
  const Component* owner_;
  Lifespan lifespan_;
  const StageClock& clock_;
  Routine::Frame innermost_;
  Wait* wait_ = nullptr;
  int64_t waitingSinceFrame_ = 0;
};

// Runs the routines of one stage, oldest first.
class Scheduler {
 public:
  explicit Scheduler(const StageClock& clock) : clock_(clock) {}

  RoutineHandle Start(Routine routine, const Component& owner, Lifespan lifespan);
  void StopAll(const Component& owner, Lifespan upTo);

  void RunFrame() { ResumeDue(false); }
  // Also frees what has ended, so no routine may be running.
  void RunEndOfFrame();

 private:
  void ResumeDue(bool endOfFrame);

  const StageClock& clock_;
  std::vector<std::unique_ptr<Fiber>> fibers_;
};

}  // namespace tessory
