#pragma once

#include <optional>
#include <span>

#include "engine/gfx/sprite.h"
#include "engine/math/math.h"

namespace tessory {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Runs from the top of the capitals to the baseline, and multiplies the colour of the letters.
struct TextGradient {
  Color top = kWhite;
  Color bottom = kWhite;
  // Halfway between the other two unless given.
  std::optional<Color> middle = std::nullopt;

  bool operator==(const TextGradient&) const = default;
};

// Written with designated initialisers: {.size = 40, .outline = 0.08f}.
struct TextStyle {
  // The font's em, in the node's units. Capitals and digits are about 0.73 of it high.
  float size = 32;
  Color color = kWhite;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  // Makes `size` the largest size. A side of the node that is 0 long sets no limit.
  bool shrinkToFit = true;
  // How far the outline reaches beyond the letters, as a fraction of the size.
  float outline = 0;
  Color outlineColor = kBlack;
  // How far the shadow drops, as a fraction of the size.
  float shadow = 0;
  Color shadowColor = kBlack.WithAlpha(0.4f);
  std::optional<TextGradient> gradient = std::nullopt;
  // From baseline to baseline, as a multiple of the size.
  float lineSpacing = 1.2f;
  // The room that a tab leaves, as a multiple of the size.
  float tabWidth = 2;
  // What <sprite=N> shows in this text, in place of the theme's. Must outlive the text.
  std::span<const Sprite> sprites = {};
};

}  // namespace tessory
