#pragma once

#include "engine/gfx/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace tessory {

// Draws one laid-out text: all shadows, then all outlines, then the letters and the sprites.
class TextPainter {
 public:
  TextPainter(Painter& painter, const Placement& placement, const TextStyle& style, float grey);

  void Draw(const TextLayout& layout);

 private:
  void DrawUnderlay(const TextLayout& layout, GlyphLayer layer, Color color, float drop);
  void DrawLetter(const PlacedSymbol& symbol);
  void DrawGradient(const PlacedSymbol& symbol, const GlyphPicture& picture, Color color,
                    const TextGradient& gradient);
  void DrawSprite(const PlacedSymbol& symbol);
  // With its bounds in the node's units.
  GlyphPicture PictureOf(const PlacedSymbol& symbol, GlyphLayer layer);
  Brush BrushOf(Texture* texture) const { return {.texture = texture, .grey = grey_}; }

  Painter& painter_;
  const Placement& placement_;
  const TextStyle& style_;
  float grey_;
  Font& font_;
  GlyphAtlas& atlas_;
  float pixelsPerUnit_;
};

}  // namespace tessory
