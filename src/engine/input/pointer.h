#pragma once

#include <string_view>

#include "engine/core/camera.h"

namespace tessory {

struct Pointer {
  PixelPoint pixel;
  Vec2 world{0, 0};
  // Where the press began, in the world.
  Vec2 pressedAt{0, 0};
};

// For components that answer touches. A touch goes to the listeners of the nearest node at or above
// the graphic that it hit.
class PointerListener {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  // Every frame while the press lasts, moved or not.
  virtual void OnPointerDrag(const Pointer&) {}
  // The held pointer leaves the pressed object, or comes back to it.
  virtual void OnPointerExit(const Pointer&) {}
  virtual void OnPointerEnter(const Pointer&) {}
  // Always follows a press, even if the object was deactivated meanwhile.
  virtual void OnPointerUp(const Pointer&) {}
  // After the release, when it was over the pressed object and no swipe took the touch.
  virtual void OnPointerClick(const Pointer&) {}

  // The name of the handler that a tap would run now; empty when it would do nothing.
  virtual std::string_view TapName() const { return {}; }

 protected:
  ~PointerListener() = default;
};

// For scrolling components: a press on anything below one becomes its swipe once it has moved.
class SwipeListener {
 public:
  virtual void OnSwipeBegin(const Pointer&) = 0;
  // Every frame while the swipe lasts.
  virtual void OnSwipe(const Pointer&) = 0;
  virtual void OnSwipeEnd(const Pointer&) = 0;

 protected:
  ~SwipeListener() = default;
};

}  // namespace tessory
