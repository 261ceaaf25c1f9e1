#pragma once

#include <memory>

#include "engine/text/coverage.h"

namespace tessory {

using GlyphId = int;

// The game's typeface. Measures are in ems, and nothing here needs graphics.
class Font {
 public:
  // A FatalError when the file is missing or damaged.
  Font();
  ~Font();

  // The question mark for a character that the font lacks.
  GlyphId Find(char32_t code) const;
  float Advance(GlyphId glyph) const;
  float Kerning(GlyphId left, GlyphId right) const;
  float CapHeight() const { return capHeight_; }

  // The glyph's shape, grown all round by `outlinePixels`.
  Coverage Rasterize(GlyphId glyph, int pixelsPerEm, float outlinePixels = 0);

 private:
  struct Faces;

  std::unique_ptr<Faces> faces_;
  float emsPerUnit_ = 0;
  float capHeight_ = 0;
};

}  // namespace tessory
