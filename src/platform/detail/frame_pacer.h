#pragma once

namespace tessory::platform {

// Holds frames to a rate where vsync is absent or faster, and keeps out of its way otherwise.
class FramePacer {
 public:
  void SetRate(int framesPerSecond);
  // Given the time at which a frame was shown, how long to sleep before the next.
  double SecondsToSleep(double now);

 private:
  double period_ = 1.0 / 60;
  double due_ = 0;
};

}  // namespace tessory::platform
