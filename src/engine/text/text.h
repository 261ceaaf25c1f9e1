#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/graphic.h"
#include "engine/text/text_style.h"

namespace tessory {

class TextLayout;

// Rich text, laid out in its node's rectangle. It knows the tags <color=#C11200>, <size=40>,
// <size=130%>, <gradient="name">, <sup>, <sprite=0>, <sprite index=0>, <sprite name="name"> and
// <br>. A tab leaves room for a small picture. Nothing is laid out until it is drawn or measured.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {});
  ~Text() override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void SetNumber(int64_t number);
  // Without its markup and inline sprites.
  std::string PlainText() const;

  // Its colour is the graphic's current one.
  TextStyle style() const;
  void SetStyle(const TextStyle& style);
  // The size asked for; the text may have shrunk below it.
  float FontSize() const { return style_.size; }
  void SetFontSize(float size);
  void SetGradient(std::optional<TextGradient> gradient) { style_.gradient = gradient; }

  // The room it needs at its full size, in the node's units; if it wraps, at the node's width.
  Vec2 PreferredSize() const;
  // The middle of a character in the world. Sprites, spaces and tabs count; markup does not. Past
  // the last character it is the end of the text.
  Vec2 CharacterPosition(size_t index) const;

  void Draw(Painter& painter, const Placement& placement) override;

 private:
  const TextLayout& LaidOut(const Rect& box) const;

  std::string text_;
  TextStyle style_;
  std::unique_ptr<TextLayout> layout_;
  // The rectangle that the layout is for; none after a change.
  mutable std::optional<Rect> laidOutIn_;
};

}  // namespace tessory
