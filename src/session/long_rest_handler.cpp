/*
 * Two clocks decide the state: idle time, which a drag sets to zero, begins a rest, and time
 * counted after the drag ends it.
 */
#include "session/long_rest_handler.h"

namespace tessory {

void LongRestHandler::Update(float deltaTime, Durations durations) {
  if (isLongRest_ && justTouched_) {
    timeFromLongRest_ += deltaTime;
    if (timeFromLongRest_ > durations.activeFromAfk) isLongRest_ = false;
    // Idle time stands still while a rest is ending.
    return;
  }
  lastTimeSwipe_ += deltaTime;
  if (lastTimeSwipe_ <= durations.afk) return;
  timeFromLongRest_ = 0;
  isLongRest_ = true;
  justTouched_ = false;
}

void LongRestHandler::OnDrag() {
  justTouched_ = true;
  lastTimeSwipe_ = 0;
}

void LongRestHandler::OnResume() {
  Reset();
  isLongRest_ = true;
}

}  // namespace tessory
