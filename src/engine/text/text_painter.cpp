/*
 * Draws a laid-out text through the painter, one rectangle for each glyph picture or sprite, or
 * several where a gradient needs them. Each layer goes over the whole text before the next begins,
 * so no letter is covered by its neighbour's outline or shadow. PictureOf ties layout and atlas
 * together: it picks the raster size from the size on the screen and moves the picture to the
 * symbol's place. The object holds references to the placement and the style, so it should last no
 * longer than they do.
 */
#include "engine/text/text_painter.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/gfx/sprite_library.h"

namespace tessory {
namespace {

// Smaller than this, in pixels to the em, a text is not worth drawing.
constexpr float kSmallestShown = 0.5f;

// `height` is 0 at the baseline and 1 at the top of the capitals.
Color ColorAt(const TextGradient& gradient, float height) {
  // At a height of 0.75 fromMiddle is 0.5, which gives a colour halfway from the middle one to the
  // top one. Accents and descenders lie outside 0 to 1 and take the end colours.
  const Color middle = gradient.middle.value_or(Lerp(gradient.bottom, gradient.top, 0.5f));
  const float fromMiddle = 2 * Clamp01(height) - 1;
  return Lerp(middle, fromMiddle > 0 ? gradient.top : gradient.bottom, std::abs(fromMiddle));
}

}  // namespace

// The longer axis sets the resolution, so a text stretched one way has enough pixels in that
// direction. The atlas must hear of the frame before the first picture is asked for.
TextPainter::TextPainter(Painter& painter, const Placement& placement, const TextStyle& style,
                         float grey)
    : painter_(painter),
      placement_(placement),
      style_(style),
      grey_(grey),
      font_(PerRun<Font>()),
      atlas_(PerRun<GlyphAtlas>()),
      pixelsPerUnit_(painter.PixelsPerWorldUnit() *
                     std::max(Length(placement.toWorld.xAxis), Length(placement.toWorld.yAxis))) {
  // The overlay's clock never pauses.
  atlas_.SetFrame(Runtime::Current().Overlay().clock().frame);
}

void TextPainter::Draw(const TextLayout& layout) {
  // Written as a negation so that a size that is not a number is turned away too.
  if (!(layout.FontSize() * pixelsPerUnit_ >= kSmallestShown)) return;

  if (style_.shadow != 0) {
    DrawUnderlay(layout, GlyphLayer::Shadow, style_.shadowColor, style_.shadow);
  }
  if (style_.outline > 0) DrawUnderlay(layout, GlyphLayer::Outline, style_.outlineColor, 0);
  for (const PlacedSymbol& symbol : layout.Symbols()) {
    if (symbol.glyph) DrawLetter(symbol);
    if (symbol.sprite) DrawSprite(symbol);
  }
}

void TextPainter::DrawUnderlay(const TextLayout& layout, GlyphLayer layer, Color color,
                               float drop) {
  // Neighbours' outlines overlap, which would show in a fade if they did not lead it.
  const float opacity = style_.color.a * placement_.tint.a;
  // At a text opacity of 0.5 with a full tint, the outline is multiplied by 0.25 and the shadow by
  // 0.125. At full opacity both keep their own alpha.
  color.a *= style_.color.a * opacity * (layer == GlyphLayer::Shadow ? opacity : 1);

  for (const PlacedSymbol& symbol : layout.Symbols()) {
    if (!symbol.glyph) continue;
    const GlyphPicture picture = PictureOf(symbol, layer);
    const Vec2 offset{0, -drop * symbol.size};
    // A colour tag lends the underlay its alpha only; the hue stays that of the outline or shadow.
    const Color faded = color.WithAlpha(color.a * symbol.color.value_or(kWhite).a);
    painter_.DrawRect(placement_, BrushOf(picture.texture),
                      {picture.bounds.min + offset, picture.bounds.max + offset}, picture.texels,
                      faded, faded);
  }
}

void TextPainter::DrawLetter(const PlacedSymbol& symbol) {
  const GlyphPicture picture = PictureOf(symbol, GlyphLayer::Fill);
  // A tag's colour replaces the text's, but still fades with it.
  const Color color =
      symbol.color ? symbol.color->WithAlpha(symbol.color->a * style_.color.a) : style_.color;
  if (symbol.gradient || style_.gradient) {
    DrawGradient(symbol, picture, color, symbol.gradient ? *symbol.gradient : *style_.gradient);
  } else {
    painter_.DrawRect(placement_, BrushOf(picture.texture), picture.bounds, picture.texels, color,
                      color);
  }
}

// In slices from one stop of the gradient to the next.
void TextPainter::DrawGradient(const PlacedSymbol& symbol, const GlyphPicture& picture, Color color,
                               const TextGradient& gradient) {
  // A rectangle takes one colour at its top and one at its bottom, so the picture is cut wherever
  // the gradient changes its slope.
  const Rect& bounds = picture.bounds;
  const Rect& texels = picture.texels;
  const Rect& cell = symbol.cell;
  const auto rowAt = [&](float y) {
    // Rows of texels run downwards while y runs upwards, hence the swapped ends.
    return Lerp(texels.max.y, texels.min.y, (y - bounds.min.y) / bounds.Size().y);
  };
  const auto colorAt = [&](float y) {
    // Measured against the cell and not the picture, so that low and tall letters share one
    // gradient.
    return color * ColorAt(gradient, (y - cell.min.y) / cell.Size().y);
  };

  float top = bounds.max.y;
  // For a picture from -5 to 25 and a cell from 0 to 20, the slices are 25 to 20, 20 to 10, 10 to
  // 0 and 0 to -5.
  for (const float stop : {cell.max.y, cell.Center().y, cell.min.y, bounds.min.y}) {
    const float bottom = std::max(stop, bounds.min.y);
    // Skips stops above the picture: a full stop from 0 to 4 gets the single slice from 4 to 0.
    if (bottom >= top) continue;
    painter_.DrawRect(
        placement_, BrushOf(picture.texture), {{bounds.min.x, bottom}, {bounds.max.x, top}},
        {{texels.min.x, rowAt(top)}, {texels.max.x, rowAt(bottom)}}, colorAt(top), colorAt(bottom));
    top = bottom;
  }
}

void TextPainter::DrawSprite(const PlacedSymbol& symbol) {
  SpriteLibrary& library = PerRun<SpriteLibrary>();
  const SpriteFrame& frame = library.Frame(symbol.sprite);
  // The longer side fills the cell and the shape is kept: a frame of 64 by 32 in a cell of 22
  // becomes 22 by 11.
  const Vec2 size = frame.size * symbol.cell.Size().y / std::max(frame.size.x, frame.size.y);
  // A sprite fades with the text but does not take its colour.
  const Color color = kWhite.WithAlpha(style_.color.a);
  Brush brush = BrushOf(&library.PageOf(frame));
  brush.texelsPerUnit = frame.texels.Size().x / size.x;
  painter_.DrawRect(placement_, brush, Rect::Around(symbol.cell.Center(), size), frame.texels,
                    color, color);
}

GlyphPicture TextPainter::PictureOf(const PlacedSymbol& symbol, GlyphLayer layer) {
  // Asks at a rounded raster size, but the bounds are in ems and are scaled by the exact size.
  // Text that grows smoothly can thus reuse a picture without jumping in size.
  GlyphPicture picture =
      atlas_.Find(font_, {symbol.glyph, RasterSizeFor(symbol.size * pixelsPerUnit_), layer,
                          style_.outline, style_.shadow});
  picture.bounds = {symbol.origin + picture.bounds.min * symbol.size,
                    symbol.origin + picture.bounds.max * symbol.size};
  return picture;
}

}  // namespace tessory
