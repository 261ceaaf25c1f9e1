#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace tessory {

// A character in its place, in the units of the box.
struct PlacedSymbol : Symbol {
  // 0 for what has no glyph to draw: a space or a sprite.
  GlyphId glyph = 0;
  // The left end of its baseline.
  Vec2 origin{0, 0};
  // Its em.
  float size = 0;
  // The room it takes: a sprite's square, or a letter's advance by the height of a capital.
  Rect cell;
};

// Breaks a rich text into lines, fits it into a box and places every character. A line is centred
// on its capitals and digits. Reuses its memory from one text to the next.
class TextLayout {
 public:
  void Arrange(std::string_view markup, const TextStyle& style, const Rect& box, const Font& font,
               const TextTheme& theme);

  std::span<const PlacedSymbol> Symbols() const { return placed_; }
  // The size of the font after fitting.
  float FontSize() const { return fontSize_; }
  // The room that the text would take if it did not shrink.
  Vec2 PreferredSize() const { return preferredSize_; }
  // Holds all that is drawn, with room to spare.
  const Rect& Bounds() const { return bounds_; }

 private:
  // Up to the last step, lengths are multiples of the font size.
  struct Measure {
    GlyphId glyph;
    float advance;
    // Towards the character before it on the line.
    float kerning;
  };
  struct Line {
    size_t begin, end;
    // Without the spaces at its end.
    float width;
    // Of its largest letter.
    float scale;
  };

  void MeasureSymbols(const Font& font);
  float WidestWord() const;
  Line NextLine(size_t begin, float widthLimit) const;
  Line Describe(size_t begin, size_t end) const;
  // Returns the extent of the whole text.
  Vec2 BreakLines(float fontSize, float boxWidth);
  float Leading(const Line& above, const Line& below) const;
  Vec2 Shrink(Vec2 extent, Vec2 room);
  void Place(Vec2 extent, const Rect& box);
  void PlaceLine(const Line& line, Vec2 start);

  TextStyle style_;
  float capHeight_ = 0;
  float fontSize_ = 0;
  Vec2 preferredSize_{0, 0};
  Rect bounds_;
  std::vector<Symbol> symbols_;
  std::vector<Measure> measures_;
  std::vector<Line> lines_;
  std::vector<PlacedSymbol> placed_;
};

}  // namespace tessory
