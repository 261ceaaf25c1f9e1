#pragma once

#include "engine/core/node.h"

namespace tessory {

enum class Axis { Horizontal, Vertical };

inline float& Along(Axis axis, Vec2& v) { return axis == Axis::Horizontal ? v.x : v.y; }
inline float Along(Axis axis, const Vec2& v) { return axis == Axis::Horizontal ? v.x : v.y; }

// The way things are read: to the right, or down.
inline Vec2 Forward(Axis axis) { return axis == Axis::Horizontal ? Vec2(1, 0) : Vec2(0, -1); }

// Sets one side of a node, whatever its anchors, and keeps the other.
inline void SetLength(Node& node, Axis axis, float length) {
  Vec2 size = node.Size();
  Along(axis, size) = length;
  const Vec2 betweenAnchors = node.SetSize({0, 0}).Size();
  node.SetSize(size - betweenAnchors);
}

}  // namespace tessory
