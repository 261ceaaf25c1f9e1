#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/handle.h"

namespace tessory {

class Fiber;
struct StageClock;

// Timed behaviour written as straight code. Start one with Component::StartRoutine, or co_await it
// from another. It outlives its caller, so it takes its arguments by value and is never a
// capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame done) noexcept { return done.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise() = {caller.promise().fiber, caller};
    return frame_;
  }
  void await_resume() const {}

 private:
  friend class Fiber;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A started routine. Empty once it has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Fiber& fiber);

  bool IsRunning() const { return static_cast<bool>(fiber_); }
  void Stop();

 private:
  Handle<Object> fiber_;
};

// Base of what a routine can wait for. A wait is checked once a frame, from the next frame on.
class Wait {
 public:
  virtual void Begin(const StageClock&) {}
  virtual bool IsOver(const StageClock&) { return true; }
  virtual bool IsForEndOfFrame() const { return false; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 protected:
  ~Wait() = default;
};

class NextFrame final : public Wait {};

// After drawing: of this frame, or of the next when this one is already drawn.
class EndOfFrame final : public Wait {
 public:
  bool IsForEndOfFrame() const override { return true; }
};

// Game time, which follows the time scale.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds) : end_(seconds) {}
  void Begin(const StageClock& clock) override;
  bool IsOver(const StageClock& clock) override;

 private:
  double end_;
};

// Time on screen, whatever the time scale. An absence does not count: the wait would otherwise
// overtake the animations that it is timed against.
class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(float seconds) : end_(seconds) {}
  void Begin(const StageClock& clock) override;
  bool IsOver(const StageClock& clock) override;

 private:
  double end_;
};

// Goes on at once if the condition already holds. g++ 12 destroys by-value captures of a lambda
// written inside a co_await twice, so capture only `this` or by reference.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}
  bool await_ready() { return condition_(); }
  bool IsOver(const StageClock&) override { return condition_(); }

 private:
  Condition condition_;
};

}  // namespace tessory
