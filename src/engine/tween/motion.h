#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"

namespace tessory {

// What a tween changes. The base changes nothing, which is a plain wait.
class Track {
 public:
  virtual ~Track() = default;

  // Reads the start value. Called once.
  virtual void Begin() {}
  // 0 is the start and 1 the end; eases and incremental loops go beyond both.
  virtual void Apply(float /*progress*/) {}
  // Before another forward pass.
  virtual void Reset() {}

  bool reversed = false;
  bool relative = false;
  std::function<void(int)> onWaypoint;
};

// The timing of one tween: what a Tween is a handle to.
class Motion final : public Object {
 public:
  // So that rounding does not make a whole number of frames one frame longer.
  static constexpr double kSlack = 1e-4;

  Motion(const Object& targetObject, float seconds, std::unique_ptr<Track> what)
      : target(targetObject), duration(seconds), track(std::move(what)) {}

  void Advance(const StageClock& clock);
  // Moves on to a time counted from before the delay, running the callbacks on the way.
  void Seek(double time);
  // Only shows that time, for a sequence that plays backwards.
  void Show(double time);
  // Back to before the delay, keeping the start value.
  void Reset();
  void Begin();
  void Kill() { Retire(); }

  bool IsFinished() const { return finished_; }
  // With the delay. An endless tween counts as one loop.
  double Length() const { return delay + double{duration} * (loops < 0 ? 1 : loops); }

  Handle<const Object> target;
  float duration;
  std::unique_ptr<Track> track;
  float delay = 0;
  float speed = 1;
  float overshoot = kDefaultOvershoot;
  Ease ease = Ease::Linear;
  Loop loopKind = Loop::Restart;
  int loops = 1;
  bool inGameTime = false;
  bool keepAlive = false;
  bool paused = false;
  bool nested = false;
  std::string id;
  Action onStart, onUpdate, onStepComplete, onComplete;

 private:
  struct Moment {
    int loop;
    float t;
    bool isEnd;
  };

  Moment MomentAt(double time) const;
  float Progress(int loop, float t) const;
  // Each says whether to go on: a callback may kill or restart the tween, or destroy its target.
  bool Call(const Action& callback);
  bool Apply(int loop, float t);

  double elapsed_ = 0;
  int loop_ = 0;
  int resets_ = 0;
  bool begun_ = false;
  bool started_ = false;
  bool finished_ = false;
};

// Runs the tweens of one stage, oldest first.
class Tweener {
 public:
  static Tween Start(TweenTarget target, float seconds, std::unique_ptr<Track> track);

  void Update(const StageClock& clock);
  // Hands a motion over to a sequence.
  std::shared_ptr<Motion> Release(Motion& motion);

  template <class Visit>
  void ForEach(const Visit& visit) const {
    for (const auto& motion : motions_) {
      if (motion->IsAlive() && !motion->nested) visit(*motion);
    }
  }

 private:
  std::vector<std::shared_ptr<Motion>> motions_;
};

}  // namespace tessory
