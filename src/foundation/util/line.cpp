/*
 * Measures a polyline with rounded corners and finds the point and left normal at a fraction of
 * its length. CornerAt turns an anchor into an arc or a sharp point, and segments run from mid-arc
 * to mid-arc. Nothing is cached, so anchors may change between calls, but each call computes its
 * corners again.
 */
#include "foundation/util/line.h"

namespace tessory {

Vec2 Utils::NormalL(Vec2 v) {
  constexpr float kShortest = 0.00001f;
  return Length(v) < kShortest ? Vec2{0, 0} : Vec2{-v.y, v.x} / Length(v);
}

Line::Place Line::Corner::At(float t) const {
  const Vec2 start = LeftTangent - Center;
  const Vec2 outwards = Heading(Degrees(std::atan2(start.y, start.x)) + ArcAngle * t);
  // The centre lies on the inner side of the turn. On a left turn that is the left side, so the
  // left normal points inwards.
  return {Center + outwards * Radius, ArcAngle > 0 ? -outwards : outwards};
}

Line::Corner Line::CornerAt(size_t index) const {
  const AnchorPoint& anchor = AnchorPoints[index];
  const Corner sharp{anchor.Position, anchor.Position};
  const bool isEnd = !ClosedLine && (index == 0 || Next(index) == 0);
  if (isEnd || anchor.Type == PointType::None) return sharp;

  // Adding the size before taking 1 keeps the unsigned index from wrapping below zero at index 0.
  const Vec2 in = anchor.Position -
                  AnchorPoints[(index + AnchorPoints.size() - 1) % AnchorPoints.size()].Position;
  const Vec2 out = AnchorPoints[Next(index)].Position - anchor.Position;
  // The signed angle from `in` to `out`, from their cross and dot products: positive to the left,
  // 0 when straight on.
  const float turn = std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
  const float reach =
      Clamp01(anchor.SmoothStrength) * std::fmin(tessory::Length(in), tessory::Length(out)) / 2;
  // Either zero would lead to a division by zero or an arc without size below.
  if (turn == 0 || reach == 0) return sharp;

  // For a left turn of 90 degrees and a reach of 2, tan(45) is 1 and the radius 2. A right turn
  // makes it negative, which puts the centre on the right of the line.
  const float signedRadius = reach / std::tan(turn / 2);
  const Vec2 left = anchor.Position - in * (reach / tessory::Length(in));
  return {left, anchor.Position + out * (reach / tessory::Length(out)),
          left + Utils::NormalL(in) * signedRadius, std::abs(signedRadius), Degrees(turn)};
}

float Line::SegmentLength(size_t index) const {
  const Corner from = CornerAt(index), to = CornerAt(Next(index));
  return from.Length() / 2 + Distance(from.RightTangent, to.LeftTangent) + to.Length() / 2;
}

size_t Line::SegmentCount() const {
  return AnchorPoints.size() < 2 ? 0 : AnchorPoints.size() - (ClosedLine ? 0 : 1);
}

float Line::Length() const {
  float length = 0;
  for (size_t i = 0; i < SegmentCount(); ++i) length += SegmentLength(i);
  return length;
}

Line::Place Line::At(float fraction) const {
  float left = Clamp01(fraction) * Length();
  size_t i = 0;
  // The last segment is never stepped over, so a remainder left by rounding still falls on the
  // line.
  for (; i + 1 < SegmentCount() && left > SegmentLength(i); ++i) left -= SegmentLength(i);

  const Corner from = CornerAt(i), to = CornerAt(Next(i));
  // The segment starts halfway along this arc, hence the 0.5. A sharp corner has length 0 and
  // cannot get here, so there is no division by zero.
  if (left < from.Length() / 2) return from.At(0.5f + left / from.Length());
  left -= from.Length() / 2;
  const Vec2 straight = to.LeftTangent - from.RightTangent;
  const float run = tessory::Length(straight);
  // Past the straight run comes the first half of the next arc, from 0 to 0.5.
  if (left > run && to.Length() > 0) return to.At((left - run) / to.Length());
  return {from.RightTangent + straight * (run > 0 ? Clamp01(left / run) : 0),
          Utils::NormalL(straight)};
}

}  // namespace tessory
