#pragma once

#include "engine/core/signal.h"
#include "engine/math/math.h"

namespace tessory {

// A place on the display, in pixels from its top left corner.
struct PixelPoint {
  float x = 0, y = 0;
};

// A place in screen units: those of a menu canvas, from the centre of the screen with y up. They
// measure flights across the screen, which so take the same time on every display.
struct ScreenPoint {
  Vec2 value{0, 0};
};

inline constexpr Vec2 kMenuLayout{576, 1024};
inline constexpr Vec2 kHudLayout{1080, 1920};

// What part of the world the screen shows, and the conversions between the three spaces.
class Camera {
 public:
  static constexpr float kHalfHeight = 6.5f;

  explicit Camera(Vec2 screenPixels) : pixels_(screenPixels) {}

  Vec2 ScreenPixels() const { return pixels_; }
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position);
  // The visible part of the world.
  Rect View() const { return Rect::Around(position_, pixels_ / PixelsPerWorldUnit()); }
  float PixelsPerWorldUnit() const { return pixels_.y / (2 * kHalfHeight); }
  // The world size of one unit of a layout that is scaled to just fit the screen.
  float WorldPerUnit(Vec2 layout) const;

  Vec2 ToWorld(PixelPoint point) const;
  Vec2 ToWorld(ScreenPoint point) const;
  PixelPoint ToPixel(Vec2 world) const;
  ScreenPoint ToScreen(Vec2 world) const;

  Color background = kBlack;
  Signal<> moved;

 private:
  Vec2 pixels_;
  Vec2 position_{0, 0};
};

}  // namespace tessory
