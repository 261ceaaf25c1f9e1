/*
 * Turns rectangles and corner lists in a node's units into shapes in target pixels and adds them
 * to the draw queue. DrawRect and DrawShape both go through MakeShape, which transforms the
 * corners, packs their colours and effects into bytes and drops shapes that cannot be seen.
 * Corners are left unclipped here; only the visible bounds are cut to the view and the placement's
 * clip. DrawRect also works out an opaque part for upright quads.
 */
#include "engine/gfx/painter.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/gfx/backend/draw_queue.h"
#include "engine/gfx/texture.h"

namespace tessory {
namespace {

// Texels to a pixel. Up to here plain filtering is sharper than the next mipmap and still calm.
constexpr float kMostMinification = 2.6f;
// Opaque texels are only known to stay so down to this mipmap.
constexpr int kLastOpaqueMipmap = 1;

// The gleam's half width, as a part of its way across; it leans to the right.
constexpr float kGleamHalfWidth = 0.16f;
constexpr Vec2 kGleamDirection{1, -0.5f};

// Rounds to the nearest step, so 0.5 becomes 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

// Alpha is separate from the factor on the colours, so that an additive brush can store 0 and a
// flash its amount.
Bytes4 Premultiplied(Color color, float opacity, float alpha) {
  return {ToByte(color.r * opacity), ToByte(color.g * opacity), ToByte(color.b * opacity),
          ToByte(alpha)};
}

uint8_t MipmapFor(const Brush& brush, const Affine& toPixels) {
  if (!brush.texture || brush.texelsPerUnit <= 0) return 0;
  const float pixelsPerUnit = std::max(Length(toPixels.xAxis), Length(toPixels.yAxis));
  int level = 0;
  // With 4 texels to a unit and 1 pixel to a unit, 4 exceeds 2.6 but not 5.2, so level 1 is taken.
  // The axis with more pixels decides, which favours sharpness.
  while (level < Texture::kLastMipmap &&
         brush.texelsPerUnit > pixelsPerUnit * kMostMinification * (1 << level)) {
    ++level;
  }
  // Counts from the texture's first level after the skipped ones: level 1 with one skipped becomes
  // 0.
  return static_cast<uint8_t>(std::max(0, level - brush.texture->SkippedLevels()));
}

float GleamDistance(const Rect& rect, float shine, Vec2 point) {
  if (shine <= 0 || shine >= 1 || rect.IsEmpty()) return 1;
  const Vec2 offset = (point - rect.Center()) * kGleamDirection;
  const Vec2 extent = rect.Size() * glm::abs(kGleamDirection);
  // Runs from 0 at the top left corner to 1 at the bottom right.
  const float along = (offset.x + offset.y) / (extent.x + extent.y) + 0.5f;
  // The gleam's middle travels from -0.16 to 1.16, so it starts and ends outside. At a shine of
  // 0.5 the rectangle's centre has distance 0; at 0.25 the middle is at 0.17 and the centre about
  // 2 half widths away.
  return (along - Lerp(-kGleamHalfWidth, 1 + kGleamHalfWidth, shine)) / kGleamHalfWidth;
}

Shading ShadingFor(const Brush& brush) {
  if (!brush.texture) return Shading::Solid;
  return brush.HasEffects() ? Shading::Effects : Shading::Textured;
}

Rect Spanning(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

// Of an upright quad whose first and third corners are opposite.
Rect OpaquePart(const Shape& shape, const Brush& brush) {
  // Additive corners store an alpha of 0, so they end here too.
  if (std::ranges::any_of(shape.corners, [](const Vertex& v) { return v.color[3] < 255; })) {
    return {};
  }
  if (!brush.texture || brush.texture->IsOpaque()) return shape.visible;

  const Vertex &from = shape.corners[0], &to = shape.corners[2];
  const Rect texels = Spanning(from.texel, to.texel).Intersection(brush.opaqueTexels);
  if (texels.IsEmpty() || from.look[2] > kLastOpaqueMipmap) return {};
  // Non-empty texels mean that both differences are non-zero. If texels 0 to 100 cover pixels 100
  // to 300, opaque texels 10 to 90 give pixels 120 to 280. A flip makes the ratio negative, and
  // Spanning puts the ends back in order.
  const Vec2 pixelsPerTexel = (to.pixel - from.pixel) / (to.texel - from.texel);
  return Spanning(from.pixel + (texels.min - from.texel) * pixelsPerTexel,
                  from.pixel + (texels.max - from.texel) * pixelsPerTexel)
      .Intersection(shape.visible);
}

}  // namespace

Painter::Painter(DrawQueue& queue, const Rect& view, Vec2 pixels) : queue_(queue), view_(view) {
  const Vec2 scale = pixels / view.Size();
  // The view's min lands on pixel 0 and its max on the full size: for x from -8 to 8 over 1600
  // pixels, 0 goes to 800.
  toPixels_ = {{scale.x, 0}, {0, scale.y}, -view.min * scale};
}

bool Painter::Shows(const Placement& placement, const Rect& rect) const {
  return placement.tint.a > 0 &&
         placement.toWorld.Bounds(rect).Overlaps(view_.Intersection(placement.clip));
}

void Painter::DrawRect(const Placement& placement, const Brush& brush, const Rect& rect,
                       const Rect& texels, Color top, Color bottom) {
  // Clockwise from the top left, so the first and third corners are opposite, as OpaquePart needs.
  const std::array<Corner, 4> corners{{{{rect.min.x, rect.max.y}, texels.min, top},
                                       {rect.max, {texels.max.x, texels.min.y}, top},
                                       {{rect.max.x, rect.min.y}, texels.max, bottom},
                                       {rect.min, {texels.min.x, texels.max.y}, bottom}}};
  std::optional<Shape> shape = MakeShape(placement, brush, corners);
  if (!shape) return;
  const bool upright = placement.toWorld.xAxis.y == 0 && placement.toWorld.yAxis.x == 0;
  // A turned quad keeps an empty opaque part, since a Rect cannot describe it.
  if (upright) shape->opaque = OpaquePart(*shape, brush);
  queue_.Add(*shape);
}

void Painter::DrawShape(const Placement& placement, const Brush& brush,
                        std::span<const Corner> corners) {
  if (corners.size() < 3 || corners.size() > kMaxCorners) return;
  if (const std::optional<Shape> shape = MakeShape(placement, brush, corners)) queue_.Add(*shape);
}

std::optional<Shape> Painter::MakeShape(const Placement& placement, const Brush& brush,
                                        std::span<const Corner> corners) const {
  const Affine toPixels = toPixels_ * placement.toWorld;
  const uint8_t mipmap = MipmapFor(brush, toPixels);
  Shape shape{.material = {brush.texture, ShadingFor(brush)}};
  // Inside out, so that the first corner sets both ends.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  bool seen = false;
  for (const Corner& corner : corners) {
    const Color color = corner.color * placement.tint;
    const float opacity = Clamp01(color.a);
    const Vec2 pixel = toPixels.Apply(corner.position);
    // The sum is infinite or NaN if either part is, and one such corner drops the whole shape.
    if (!std::isfinite(pixel.x + pixel.y)) return std::nullopt;
    shape.corners[shape.cornerCount++] = {
        .pixel = pixel,
        .texel = corner.texel,
        .color = Premultiplied(color, opacity, brush.additive ? 0 : opacity),
        .flash = Premultiplied(brush.flash, opacity, brush.flash.a),
        .look = {ToByte(brush.grey), ToByte(opacity), mipmap, 0},
        .gleam = GleamDistance(placement.rect, brush.shine, corner.position)};
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    // One corner whose opacity rounds above 0 is enough, so a gradient that fades to nothing is
    // still drawn.
    seen |= ToByte(opacity) > 0;
  }
  const Rect clip = view_.Intersection(placement.clip);
  shape.visible = bounds.Intersection({toPixels_.Apply(clip.min), toPixels_.Apply(clip.max)});
  if (!seen || shape.visible.IsEmpty()) return std::nullopt;
  return shape;
}

}  // namespace tessory
