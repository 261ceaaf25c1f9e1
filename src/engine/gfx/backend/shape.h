#pragma once

#include <array>
#include <cstdint>

#include "engine/math/math.h"

namespace tessory {

class Texture;

// From the cheapest to the dearest.
enum class Shading : uint8_t { Solid, Textured, Effects };

// What all shapes of one draw call share.
struct Material {
  Texture* texture = nullptr;
  Shading shading = Shading::Solid;
  bool blended = true;

  bool operator==(const Material&) const = default;
  // Whether its shapes look the same in a call of the other: the effects shader leaves plain
  // textured shapes as they are.
  bool FitsIn(const Material& call) const {
    return *this == call ||
           (shading == Shading::Textured && call == Material{texture, Shading::Effects, blended});
  }
};

using Bytes4 = std::array<uint8_t, 4>;

// As the shaders read it.
struct Vertex {
  Vec2 pixel;
  Vec2 texel;
  // Premultiplied, with no alpha if additive.
  Bytes4 color;
  // The premultiplied flash colour, and its amount.
  Bytes4 flash;
  // The grey level, the opacity, and the mipmap's number.
  Bytes4 look;
  // The distance from the gleam's middle, in halves of its width.
  float gleam;
};

// A triangle or a convex quad, in the target's pixels.
struct Shape {
  Material material;
  std::array<Vertex, 4> corners;
  int cornerCount = 0;
  // Its bounds, less what is clipped away.
  Rect visible;
  // A part of it that nothing shows through.
  Rect opaque;
};

inline float Area(const Rect& rect) {
  return rect.IsEmpty() ? 0 : (rect.max.x - rect.min.x) * (rect.max.y - rect.min.y);
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace tessory
