#pragma once

namespace tessory {

// Tells whether the player is resting, so that no ad break greets one who has just come back. A
// rest begins after a while without a touch of the board, and ends a while after the next touch.
class LongRestHandler {
 public:
  struct Durations {
    float afk;
    float activeFromAfk;
  };

  bool IsLongRest() const { return isLongRest_; }

  void Update(float deltaTime, Durations durations);
  // The board was touched.
  void OnDrag();
  // The app came back, which starts a rest at once.
  void OnResume();
  void Reset() { *this = {}; }

 private:
  bool isLongRest_ = false;
  bool justTouched_ = false;
  float timeFromLongRest_ = 0;
  float lastTimeSwipe_ = 0;
};

}  // namespace tessory
