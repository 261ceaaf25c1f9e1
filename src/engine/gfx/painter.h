#pragma once

#include <span>

#include "engine/gfx/graphic.h"

namespace tessory {

class DrawQueue;
class Texture;
struct Shape;

// What shapes are filled with. The texture must last until the frame is drawn.
struct Brush {
  // Without one, shapes are filled with their corners' colours alone, and show no effects.
  Texture* texture = nullptr;
  // For each of the node's units. Chooses the mipmap, so that all parts of a picture share one.
  float texelsPerUnit = 0;
  // Texels known to be opaque. What a large opaque shape hides is never drawn.
  Rect opaqueTexels;
  // From 0, in colour, to 1, grey.
  float grey = 0;
  // Replaces the shape's colours by as much as its alpha.
  Color flash = kWhite.WithAlpha(0);
  // How far a slanted gleam has swept across the placement's rectangle; unseen at 0 and at 1.
  float shine = 0;
  bool additive = false;

  bool HasEffects() const { return grey > 0 || flash.a > 0 || (shine > 0 && shine < 1); }
};

struct Corner {
  // In the node's units.
  Vec2 position{0, 0};
  // In texels from the texture's top left.
  Vec2 texel{0, 0};
  Color color = kWhite;
};

// What a graphic draws with. Shapes are moved, clipped and tinted as their placement says, and
// later ones cover earlier ones. The graphic's own colour and grey level are its to pass on.
class Painter {
 public:
  static constexpr size_t kMaxCorners = 4;

  // Paints the `view` part of the world onto a target of that many pixels.
  Painter(DrawQueue& queue, const Rect& view, Vec2 pixels);

  float PixelsPerWorldUnit() const { return toPixels_.yAxis.y; }
  // Whether any of a rectangle, in the node's units, would show.
  bool Shows(const Placement& placement, const Rect& rect) const;

  // `texels.min` goes to the rectangle's top left corner.
  void DrawRect(const Placement& placement, const Brush& brush, const Rect& rect,
                const Rect& texels, Color top, Color bottom);
  // A triangle or a convex quad, its corners in order either way round.
  void DrawShape(const Placement& placement, const Brush& brush, std::span<const Corner> corners);

 private:
  // Nothing when it would not show.
  std::optional<Shape> MakeShape(const Placement& placement, const Brush& brush,
                                 std::span<const Corner> corners) const;

  DrawQueue& queue_;
  Rect view_;
  Affine toPixels_;
};

}  // namespace tessory
