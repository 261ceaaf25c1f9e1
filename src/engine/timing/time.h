#pragma once

#include <cstdint>

namespace tessory {

// A stage's time in seconds, scaled and unscaled. Neither passes while the stage is not running;
// the date and the time of day come from the machine's clock.
struct StageClock {
  static constexpr float kFixedStep = 0.02f;
  // A longer frame counts as this long, so a stall does not make the game jump.
  static constexpr float kLongestFrame = 0.1f;

  void Advance(float seconds);

  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  float smoothDelta = 0;
  double scaled = 0;
  double unscaled = 0;
  int64_t frame = 0;
};

// The clocks of the stage that is running.
namespace Time {

float Delta();
float UnscaledDelta();
float SmoothDelta();
double Scaled();
int64_t Frame();
void SetScale(float scale);

}  // namespace Time
}  // namespace tessory
