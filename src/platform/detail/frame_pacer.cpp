#include "platform/detail/frame_pacer.h"

#include <algorithm>

namespace tessory::platform {

namespace {

constexpr double kPeriod = 1.0 / 60;

}  // namespace

double FramePacer::SecondsToSleep(double now) {
  // Deadlines follow each other, so oversleeping does not add up; a stall is not raced after.
  due_ += kPeriod;
  if (due_ < now - kPeriod) due_ = now;
  return std::max(0.0, due_ - now);
}

}  // namespace tessory::platform
