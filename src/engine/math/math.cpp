/*
 * Implements the longer parts of the math types: colour parsing, angle wrapping, rectangle
 * intersection, and the bounds and inverse of a transform. Input that has no answer gives an empty
 * optional instead of an error.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tessory {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"purple", 0x800080},
    {"cyan", 0x00FFFF},  {"grey", 0x808080},   {"brown", 0xA52A2A},  {"magenta", 0xFF00FF}};

std::optional<Color> ParseHex(std::string_view digits) {
  const bool isShort = digits.size() == 3 || digits.size() == 4;
  if (!isShort && digits.size() != 6 && digits.size() != 8) return std::nullopt;

  const size_t width = isShort ? 1 : 2;
  // Alpha starts at 1, so a text without alpha digits is opaque.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i * width < digits.size(); ++i) {
    const char* first = digits.data() + i * width;
    unsigned value = 0;
    // Every digit must be consumed: "1G" stops after the 1 and is refused.
    if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
    // A single digit counts as if doubled: 8 / 15 equals 0x88 / 255.
    channels[i] = value / (isShort ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

float WrapAngle(float degrees) {
  // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
  float wrapped = std::fmod(degrees, 360.f);
  if (wrapped < 0) wrapped += 360;
  // A tiny negative angle plus 360 rounds to exactly 360 in a float; returning 0 keeps the result
  // below 360.
  return wrapped < 360 ? wrapped : 0;
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    if (name == text) return Hex(rgb);
  }
  return std::nullopt;
}

// Rectangles that lie apart give a min beyond the max, such as 2 and 1 for spans 0 to 1 and 2 to
// 3. IsEmpty reports that, and Overlaps relies on it.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values make room for turned or mirrored axes: a 2 x 2 square turned by 45 degrees
  // gets bounds about 2.83 wide.
  return Rect::Around(Apply(rect.Center()),
                      {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                       std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Refuses zero, and also subnormal, infinite and NaN determinants, which would spoil the
  // division.
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Needs the inverted axes from the line above: the new origin is what takes the old one back to
  // zero.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace tessory
