#pragma once

namespace tessory::platform {

// Holds frames to 60 a second where vsync is absent or faster, and keeps out of its way otherwise.
class FramePacer {
 public:
  // Given the time at which a frame was shown, how long to sleep before the next.
  double SecondsToSleep(double now);

 private:
  double due_ = 0;
};

}  // namespace tessory::platform
