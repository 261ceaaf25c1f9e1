#pragma once

#include <span>

#include "engine/gfx/backend/shape.h"

namespace tessory {

// A shape while it is clipped. Clipping here, not by scissor, keeps it from ending a draw call.
class Polygon {
 public:
  explicit Polygon(const Shape& shape);

  void ClipTo(const Rect& rect);
  std::span<const Vertex> Corners() const { return {corners_.data(), count_}; }
  float Area() const;

 private:
  // Each side of the rectangle can add one to a quad's four.
  static constexpr size_t kCapacity = 8;

  // Keeps what lies on that side, +1 or -1, of `limit` along the axis.
  void ClipAt(int axis, float limit, float side);

  std::array<Vertex, kCapacity> corners_;
  size_t count_;
};

}  // namespace tessory
