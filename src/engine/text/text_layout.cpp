/*
 * Lays out a text in stages, each reading what the one before left in the members: parse, measure,
 * break into lines, shrink, place. Measures and line widths are multiples of the font size, so
 * trying another size means breaking the lines again but not measuring again. Only placing turns
 * them into the units of the box, where y grows upwards.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

namespace tessory {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// Keeps rounding from breaking a line that is exactly as wide as its box.
constexpr float kSlack = 1e-3f;

// In ems, as is the advance. The advance is 0.1 more than the side, which leaves 0.05 free on
// either side of a sprite.
constexpr float kSpriteSide = 1.1f;
constexpr float kSpriteAdvance = 1.2f;
constexpr float kSuperscriptScale = 0.5f;
constexpr float kSuperscriptRise = 0.33f;

// Wrapped text shrinks in steps, as each may move the breaks.
constexpr float kShrinkStep = 0.97f;
constexpr int kMostShrinkSteps = 80;
// Sooner than shrink further than this for one long word, the word is broken.
constexpr float kSmallestForOneWord = 0.5f;

bool IsBlank(const Symbol& symbol) { return symbol.code == ' ' || symbol.code == '\n'; }
bool IsLetter(const Symbol& symbol) { return symbol.code > ' ' && symbol.code != Symbol::kSprite; }
bool EndsWord(const Symbol& symbol) { return symbol.code <= ' '; }

float ScaleOf(const Symbol& symbol) {
  return symbol.superscript ? symbol.scale * kSuperscriptScale : symbol.scale;
}

// The share of the spare room that goes before the text, for either kind of alignment.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Relies on the order of the enumerators: Left and Top give 0, Center and Middle 0.5, Right and
  // Bottom 1.
  return static_cast<float>(alignment) / 2;
}

// An infinite length needs no special case later: its ratio to the text is infinite too and cannot
// be the smallest in Shrink.
float OrUnlimited(float length) { return length > 0 ? length : kUnlimited; }

// An em around every cell leaves room for accents, descenders, outline and shadow.
Rect BoundsOf(std::span<const PlacedSymbol> symbols) {
  if (symbols.empty()) return {};
  Rect bounds = symbols.front().cell;
  for (const PlacedSymbol& symbol : symbols) {
    bounds.min = glm::min(bounds.min, symbol.cell.min - symbol.size);
    bounds.max = glm::max(bounds.max, symbol.cell.max + symbol.size);
  }
  return bounds;
}

}  // namespace

void TextLayout::Arrange(std::string_view markup, const TextStyle& style, const Rect& box,
                         const Font& font, const TextTheme& theme) {
  style_ = style;
  capHeight_ = font.CapHeight();
  fontSize_ = std::max(style.size, 0.f);
  ParseMarkup(markup, style, theme, symbols_);
  MeasureSymbols(font);

  const Vec2 room{OrUnlimited(box.Size().x), OrUnlimited(box.Size().y)};
  Vec2 extent = BreakLines(fontSize_, room.x);
  // Must be taken before Shrink lowers fontSize_.
  preferredSize_ = extent * fontSize_;
  if (style.shrinkToFit && !lines_.empty()) extent = Shrink(extent, room);
  Place(extent, box);
  bounds_ = BoundsOf(placed_);
}

void TextLayout::MeasureSymbols(const Font& font) {
  measures_.clear();
  GlyphId previous = 0;
  for (const Symbol& symbol : symbols_) {
    GlyphId glyph = 0;
    float advance = 0;
    if (symbol.code == Symbol::kSprite) {
      advance = kSpriteAdvance;
    } else if (symbol.code == '\t') {
      advance = style_.tabWidth;
    } else if (symbol.code != '\n') {
      glyph = font.Find(symbol.code);
      advance = font.Advance(glyph);
    }
    // A space keeps its advance but loses its glyph, so it is not drawn, and no kerning reaches
    // across it.
    if (!IsLetter(symbol)) glyph = 0;
    const float kerning = previous && glyph ? font.Kerning(previous, glyph) : 0;
    measures_.push_back({glyph, advance * ScaleOf(symbol), kerning * ScaleOf(symbol)});
    previous = glyph;
  }
}

float TextLayout::WidestWord() const {
  float widest = 0;
  float width = 0;
  for (size_t i = 0; i < symbols_.size(); ++i) {
    // Spaces, tabs and line ends start a new word; a sprite counts as part of the word it touches.
    width = EndsWord(symbols_[i]) ? 0 : width + measures_[i].kerning + measures_[i].advance;
    widest = std::max(widest, width);
  }
  return widest + 2 * style_.outline;
}

TextLayout::Line TextLayout::NextLine(size_t begin, float widthLimit) const {
  size_t lastBreak = begin;
  float width = 0;
  for (size_t i = begin; i < symbols_.size(); ++i) {
    // The line end belongs to the line that it closes. Two in a row therefore make an empty line,
    // while one at the very end of the text adds none.
    if (symbols_[i].code == '\n') return Describe(begin, i + 1);
    width += measures_[i].kerning + measures_[i].advance;
    // Spaces may hang over the edge, as they do not count in the width. Asking for i > begin puts
    // at least one symbol on each line, without which BreakLines would not get on.
    if (width > widthLimit && i > begin && !IsBlank(symbols_[i])) {
      // With letters 1 wide, spaces 0.5 and a limit of 3, "aa bb" overflows at the first "b" and
      // breaks after the space. With no break on the line yet, the word itself is cut before i.
      return Describe(begin, lastBreak > begin ? lastBreak : i);
    }
    if (EndsWord(symbols_[i])) lastBreak = i + 1;
  }
  return Describe(begin, symbols_.size());
}

TextLayout::Line TextLayout::Describe(size_t begin, size_t end) const {
  Line line{begin, end, 0, 0};
  float pen = 0;
  for (size_t i = begin; i < end; ++i) {
    pen += measures_[i].kerning + measures_[i].advance;
    if (!IsBlank(symbols_[i])) line.width = pen;
    if (IsLetter(symbols_[i])) line.scale = std::max(line.scale, ScaleOf(symbols_[i]));
  }
  // A line without letters, be it empty or all sprites, takes its height from its first symbol.
  // This needs begin < end.
  if (line.scale == 0) line.scale = symbols_[begin].scale;
  return line;
}

Vec2 TextLayout::BreakLines(float fontSize, float boxWidth) {
  lines_.clear();
  if (symbols_.empty()) return {0, 0};

  // Turns the box's width into ems. A box of 320 at size 32 with an outline of 0.05 leaves 10 -
  // 0.1 = 9.9, plus the slack.
  const float limit = style_.wrap ? boxWidth / fontSize - 2 * style_.outline + kSlack : kUnlimited;
  Vec2 extent{0, 0};
  for (size_t begin = 0; begin < symbols_.size(); begin = lines_.back().end) {
    const Line line = NextLine(begin, limit);
    extent.x = std::max(extent.x, line.width + 2 * style_.outline);
    if (!lines_.empty()) extent.y += Leading(lines_.back(), line);
    lines_.push_back(line);
  }
  // The leadings run from middle to middle, so half of the first and half of the last line are
  // still to add. Two plain lines at a spacing of 1.2 make 1.2 + 1 = 2.2.
  extent.y += (lines_.front().scale + lines_.back().scale) / 2;
  return extent;
}

// From the middle of one line to the middle of the next.
float TextLayout::Leading(const Line& above, const Line& below) const {
  return style_.lineSpacing * (above.scale + below.scale) / 2;
}

Vec2 TextLayout::Shrink(Vec2 extent, Vec2 room) {
  if (style_.wrap) {
    // First makes the widest word fit. In a room of 100, a word of 5 ems brings size 32 down to
    // 20; one of 10 ems would need 10, but stops at 16 and is broken.
    fontSize_ = Clamp(room.x / WidestWord(), fontSize_ * kSmallestForOneWord, fontSize_);
    extent = BreakLines(fontSize_, room.x);
    // A smaller size puts more on each line, so the height has to be found anew at each step.
    for (int step = 0; step < kMostShrinkSteps && extent.y * fontSize_ > room.y; ++step) {
      fontSize_ *= kShrinkStep;
      extent = BreakLines(fontSize_, room.x);
    }
  }
  // Settles at one go a text that does not wrap, and whatever the steps above left over. The
  // breaks stay as they are, since everything scales together, and the size cannot grow.
  fontSize_ = std::min({fontSize_, room.x / extent.x, room.y / extent.y});
  return extent;
}

void TextLayout::Place(Vec2 extent, const Rect& box) {
  placed_.clear();
  // Negative when the text is taller than the box or the box has no height; centred text then
  // sticks out equally above and below.
  const float spareHeight = box.Size().y - extent.y * fontSize_;
  float middle = box.max.y - spareHeight * ShareBefore(style_.verticalAlign);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    // Must step just as BreakLines added up the extent. In a box from 0 to 100 at size 20, two
    // plain lines take 44, so the middles fall at 62 and 38.
    middle -= (i == 0 ? line.scale / 2 : Leading(lines_[i - 1], line)) * fontSize_;
    const float margin = style_.outline * fontSize_;
    const float spareWidth = box.Size().x - line.width * fontSize_ - 2 * margin;
    PlaceLine(line, {box.min.x + margin + spareWidth * ShareBefore(style_.align), middle});
  }
}

// `start` is at the line's left end, halfway up its capitals.
void TextLayout::PlaceLine(const Line& line, Vec2 start) {
  const float lineSize = line.scale * fontSize_;
  // One baseline for the whole line, so smaller letters stand level with the largest.
  const float baseline = start.y - capHeight_ * lineSize / 2;
  float pen = start.x;
  for (size_t i = line.begin; i < line.end; ++i) {
    const Symbol& symbol = symbols_[i];
    pen += measures_[i].kerning * fontSize_;
    const float advance = measures_[i].advance * fontSize_;
    const float size = ScaleOf(symbol) * fontSize_;
    const Vec2 origin{pen, baseline + (symbol.superscript ? kSuperscriptRise * lineSize : 0)};
    // A sprite is centred on the middle of the line, while a letter's cell stands on its baseline.
    const Rect cell = symbol.code == Symbol::kSprite
                          ? Rect::Around({pen + advance / 2, start.y}, Vec2(kSpriteSide * size))
                          : Rect{origin, origin + Vec2(advance, capHeight_ * size)};
    // Every symbol gets an entry, spaces and line ends too, so that positions here match those in
    // the parsed text.
    placed_.push_back({symbol, measures_[i].glyph, origin, size, cell});
    pen += advance;
  }
}

}  // namespace tessory
