/*
 * Clips a shape's corners to an upright rectangle and measures what is left. The constructor
 * copies the corners out of the shape, ClipTo cuts them against the four sides in turn, and each
 * cut reads the result of the one before. Corners made by a cut get all their vertex values
 * blended along the edge, so texture and colour stay in place.
 */
#include "engine/gfx/backend/polygon.h"

#include <algorithm>

namespace tessory {
namespace {

// Adding a half rounds to the nearest byte: 10 to 20 at 0.25 gives 12.5, stored as 13.
Bytes4 Mix(const Bytes4& from, const Bytes4& to, float t) {
  Bytes4 mixed;
  for (size_t i = 0; i < mixed.size(); ++i) {
    mixed[i] = static_cast<uint8_t>(Lerp<float>(from[i], to[i], t) + 0.5f);
  }
  return mixed;
}

Vertex Crossing(const Vertex& from, const Vertex& to, int axis, float limit) {
  const float t = (limit - from.pixel[axis]) / (to.pixel[axis] - from.pixel[axis]);
  Vertex crossing{Lerp(from.pixel, to.pixel, t), Lerp(from.texel, to.texel, t),
                  Mix(from.color, to.color, t),  Mix(from.flash, to.flash, t),
                  Mix(from.look, to.look, t),    Lerp(from.gleam, to.gleam, t)};
  // Pins the corner to the limit exactly, which the blend could miss by a rounding error.
  crossing.pixel[axis] = limit;
  return crossing;
}

}  // namespace

Polygon::Polygon(const Shape& shape) : count_(shape.cornerCount) {
  std::ranges::copy(shape.corners, corners_.begin());
}

void Polygon::ClipTo(const Rect& rect) {
  // A shape wholly inside keeps its corners untouched and skips the four cuts.
  if (std::ranges::all_of(Corners(), [&](const Vertex& v) { return rect.Contains(v.pixel); })) {
    return;
  }
  for (const int axis : {0, 1}) {
    ClipAt(axis, rect.min[axis], 1);
    ClipAt(axis, rect.max[axis], -1);
  }
}

void Polygon::ClipAt(int axis, float limit, float side) {
  // The cut reads this copy while it refills corners_ from the start.
  const Polygon whole = *this;
  count_ = 0;
  const auto keep = [this](const Vertex& vertex) {
    if (count_ < kCapacity) corners_[count_++] = vertex;
  };
  for (size_t i = 0; i < whole.count_; ++i) {
    const Vertex& from = whole.corners_[i];
    const Vertex& to = whole.corners_[(i + 1) % whole.count_];
    const float fromDepth = (from.pixel[axis] - limit) * side;
    const float toDepth = (to.pixel[axis] - limit) * side;
    if (fromDepth >= 0) keep(from);
    // Only strictly opposite sides cross, so Crossing never divides by zero, and a corner exactly
    // on the limit is kept once without a twin.
    if (fromDepth * toDepth < 0) keep(Crossing(from, to, axis, limit));
  }
}

float Polygon::Area() const {
  float twice = 0;
  for (size_t i = 2; i < count_; ++i) {
    const Vec2 a = corners_[i - 1].pixel - corners_[0].pixel;
    const Vec2 b = corners_[i].pixel - corners_[0].pixel;
    // Twice the signed area of one triangle of a fan round the first corner; under three corners
    // the sum stays 0.
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

}  // namespace tessory
