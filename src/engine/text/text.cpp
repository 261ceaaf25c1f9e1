/*
 * Holds the marked-up string and its style, and keeps one layout that is made again only when it
 * is asked for and out of date. Changes to the string, the style or the size forget the rectangle
 * of the layout, and LaidOut compares that rectangle with the one it is given. Colour and gradient
 * play no part in the layout, so they can change without a new one.
 */
#include "engine/text/text.h"

#include <charconv>

#include "engine/core/per_run.h"
#include "engine/text/text_painter.h"
#include "engine/text/text_theme.h"
#include "engine/text/utf8.h"

namespace tessory {

Text::Text(std::string text, const TextStyle& style)
    : text_(std::move(text)), layout_(std::make_unique<TextLayout>()) {
  SetStyle(style);
}

Text::~Text() = default;

void Text::SetText(std::string_view text) {
  // Setting the same text every frame keeps the layout.
  if (text == text_) return;
  text_ = text;
  laidOutIn_.reset();
}

void Text::SetNumber(int64_t number) {
  // Room for the longest number, sign included, so the conversion cannot run out of space.
  char digits[sizeof "-9223372036854775808"];
  SetText({digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
}

std::string Text::PlainText() const {
  std::vector<Symbol> symbols;
  ParseMarkup(text_, style_, PerRun<TextTheme>(), symbols);
  std::string plain;
  for (const Symbol& symbol : symbols) {
    if (symbol.code != Symbol::kSprite) AppendCharacter(plain, symbol.code);
  }
  return plain;
}

TextStyle Text::style() const {
  TextStyle current = style_;
  // The graphic's colour may have changed since SetStyle, which leaves the one in style_ out of
  // date.
  current.color = color();
  return current;
}

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  SetColor(style.color);
  laidOutIn_.reset();
}

void Text::SetFontSize(float size) {
  if (size == style_.size) return;
  style_.size = size;
  laidOutIn_.reset();
}

Vec2 Text::PreferredSize() const { return LaidOut(node().LocalRect()).PreferredSize(); }

Vec2 Text::CharacterPosition(size_t index) const {
  const auto symbols = LaidOut(node().LocalRect()).Symbols();
  if (symbols.empty()) return node().WorldRect().Center();
  if (index < symbols.size()) return node().LocalToWorld(symbols[index].cell.Center());
  const Rect& last = symbols.back().cell;
  return node().LocalToWorld({last.max.x, last.Center().y});
}

void Text::Draw(Painter& painter, const Placement& placement) {
  if (text_.empty() || Alpha() * placement.tint.a <= 0) return;
  const TextLayout& layout = LaidOut(placement.rect);
  // Has to come after the layout, whose bounds it tests.
  if (!painter.Shows(placement, layout.Bounds())) return;
  const TextStyle current = style();
  TextPainter(painter, placement, current, grey).Draw(layout);
}

const TextLayout& Text::LaidOut(const Rect& box) const {
  // An empty optional differs from every rectangle, so a reset forces a new layout.
  if (laidOutIn_ != box) {
    layout_->Arrange(text_, style_, box, PerRun<Font>(), PerRun<TextTheme>());
    laidOutIn_ = box;
  }
  return *layout_;
}

}  // namespace tessory
