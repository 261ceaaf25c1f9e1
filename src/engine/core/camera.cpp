/*
 * Converts between world, pixel and menu positions, all relative to the camera's position. Pixel y
 * runs down, so it is flipped in both directions.
 */
#include "engine/core/camera.h"

namespace tessory {

void Camera::SetPosition(Vec2 position) {
  position_ = position;
  moved.Emit();
}

float Camera::WorldPerUnit(Vec2 layout) const {
  // The tighter axis wins: a 13 by 13 view gives 13 / 1024, not 13 / 576.
  const Vec2 fit = View().Size() / layout;
  return std::fmin(fit.x, fit.y);
}

Vec2 Camera::ToWorld(PixelPoint point) const {
  return position_ + Vec2{point.x - pixels_.x / 2, pixels_.y / 2 - point.y} / PixelsPerWorldUnit();
}

Vec2 Camera::ToWorld(ScreenPoint point) const {
  return position_ + point.value * WorldPerUnit(kMenuLayout);
}

PixelPoint Camera::ToPixel(Vec2 world) const {
  const Vec2 offset = (world - position_) * PixelsPerWorldUnit();
  return {pixels_.x / 2 + offset.x, pixels_.y / 2 - offset.y};
}

ScreenPoint Camera::ToScreen(Vec2 world) const {
  return {(world - position_) / WorldPerUnit(kMenuLayout)};
}

}  // namespace tessory
