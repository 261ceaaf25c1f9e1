#pragma once

#include "platform/time/date_time.h"

namespace tessory::platform {

// The device's calendar clock, which its owner may set backwards.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
  DateTime Now() const { return UtcNow().ToLocal(); }
};

class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime now) { Set(now); }
  DateTime UtcNow() const override { return utc_; }
  void Set(DateTime now) { utc_ = now.ToUtc(); }
  void Advance(double seconds) { utc_ = utc_.AddSeconds(seconds); }

 private:
  DateTime utc_;
};

// Seconds from an arbitrary start, on a clock that never jumps.
double MonotonicSeconds();

}  // namespace tessory::platform
