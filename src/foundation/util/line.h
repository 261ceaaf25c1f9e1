#pragma once

#include <vector>

#include "engine/math/math.h"

namespace tessory {

namespace Utils {

// The unit normals of a vector; zero for one that is too short to have any.
Vec2 NormalL(Vec2 v);
inline Vec2 NormalR(Vec2 v) { return -NormalL(v); }

}  // namespace Utils

enum class PointType { None = 0, RoundedCorner = 1 };

struct AnchorPoint {
  Vec2 Position{0, 0};
  PointType Type = PointType::None;
  // How much of the shorter neighbouring half-segment the rounding takes.
  float SmoothStrength = 0.5f;
};

// A polyline whose corners may be rounded by arcs.
class Line {
 public:
  struct Place {
    Vec2 point;
    Vec2 normal;
  };

  // The arc at an anchor. A sharp corner or an end has none, and both tangents are the anchor.
  struct Corner {
    Vec2 LeftTangent, RightTangent;
    Vec2 Center{0, 0};
    float Radius = 0;
    // In degrees, positive where the line turns left.
    float ArcAngle = 0;

    float Length() const { return Radians(std::abs(ArcAngle)) * Radius; }
    // `t` runs from 0 to 1 along the arc.
    Place At(float t) const;
  };

  Corner CornerAt(size_t index) const;
  // From the middle of that anchor's arc to the middle of the next one's.
  float SegmentLength(size_t index) const;
  float Length() const;
  // At a fraction of the length, with the left normal. The line needs two anchors.
  Place At(float fraction) const;

  std::vector<AnchorPoint> AnchorPoints;
  bool ClosedLine = false;

 private:
  size_t SegmentCount() const;
  size_t Next(size_t index) const { return (index + 1) % AnchorPoints.size(); }
};

}  // namespace tessory
