#pragma once

#include "engine/timing/time.h"

namespace tessory {

// Counts game time for its owner, who updates it every frame. It starts nine tenths full.
class Timer {
 public:
  explicit Timer(float maxTime) : timer_(0.9f * maxTime), maxTime_(maxTime) {}

  void Update() { timer_ += Time::Delta(); }
  bool IsReachLimitTime() const { return timer_ >= maxTime_; }
  void Reset() { timer_ = 0; }
  void SetFull() { timer_ = maxTime_; }

 private:
  float timer_;
  float maxTime_;
};

}  // namespace tessory
