#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace tessory {

struct TextTheme;

// One character of a rich text, with what the tags around it say.
struct Symbol {
  // The code of an inline sprite.
  static constexpr char32_t kSprite = 0xFFFC;

  char32_t code = 0;
  // Empty for a sprite that nobody registered, which still takes its room.
  Sprite sprite;
  // Of the text's own size.
  float scale = 1;
  bool superscript = false;
  std::optional<Color> color;
  const TextGradient* gradient = nullptr;
};

// Replaces the contents of `symbols`. A known tag never shows, even with a value that makes no
// sense, and needs no closing; any other "<" is an ordinary character.
void ParseMarkup(std::string_view markup, const TextStyle& style, const TextTheme& theme,
                 std::vector<Symbol>& symbols);

}  // namespace tessory
