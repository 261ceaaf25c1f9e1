#include "platform/detail/frame_pacer.h"

#include <algorithm>

namespace tessory::platform {

void FramePacer::SetRate(int framesPerSecond) {
  if (framesPerSecond > 0) period_ = 1.0 / framesPerSecond;
}

double FramePacer::SecondsToSleep(double now) {
  // Deadlines follow each other, so oversleeping does not add up; a stall is not raced after.
  due_ += period_;
  if (due_ < now - period_) due_ = now;
  return std::max(0.0, due_ - now);
}

}  // namespace tessory::platform
