/*
 * Steps a stage's clock by one frame per call, and answers the Time functions from the active
 * stage's clock.
 */
#include "engine/timing/time.h"

#include "engine/core/runtime.h"

namespace tessory {
namespace {

constexpr float kSmoothing = 0.2f;

StageClock& Running() { return Runtime::Current().ActiveStage().clock(); }

}  // namespace

void StageClock::Advance(float seconds) {
  unscaledDelta = Clamp(seconds, 0, kLongestFrame);
  delta = unscaledDelta * scale;
  // The first frame has no history to smooth. Later ones go a fifth of the way: from 0.010 with a
  // delta of 0.020 to 0.012.
  smoothDelta = frame == 0 ? delta : Lerp(smoothDelta, delta, kSmoothing);
  scaled += delta;
  unscaled += unscaledDelta;
  ++frame;
}

float Time::Delta() { return Running().delta; }
float Time::UnscaledDelta() { return Running().unscaledDelta; }
float Time::SmoothDelta() { return Running().smoothDelta; }
double Time::Scaled() { return Running().scaled; }
int64_t Time::Frame() { return Running().frame; }
void Time::SetScale(float scale) { Running().scale = scale; }

}  // namespace tessory
