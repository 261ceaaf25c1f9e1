// The input's first byte picks a style and a box; the rest is markup, which must lay out.

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_theme.h"
#include "fuzz/fuzz.h"

namespace tessory {
namespace {

// The two low bits of the first byte index this, so it must keep four entries.
constexpr Vec2 kBoxes[] = {{0, 0}, {1, 1}, {300, 0}, {300, 120}};

bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

void Fuzz(std::string_view input) {
  if (input.empty()) return;
  // Byte 13 is 1101 in binary: the low bits 01 pick the box {1, 1}, and the bits 4 and 8 turn on
  // wrapping and shrinking.
  const unsigned choice = static_cast<uint8_t>(input.front());
  const TextStyle style{.wrap = (choice & 4) != 0, .shrinkToFit = (choice & 8) != 0};
  const TextTheme theme{.gradients = {{"gold", {}}},
                        .sprites = {Sprite{"icons/star"}},
                        .namedSprites = {{"coin", Sprite{"icons/coin"}}}};

  TextLayout& layout = PerRun<TextLayout>();
  layout.Arrange(input.substr(1), style, {{0, 0}, kBoxes[choice & 3]}, PerRun<Font>(), theme);
  // Fitting may only shrink the text: the size stays above zero and at most the style's own.
  FUZZ_CHECK(layout.FontSize() > 0 && layout.FontSize() <= style.size);
  FUZZ_CHECK(IsFinite(layout.PreferredSize()));
  for (const PlacedSymbol& symbol : layout.Symbols()) {
    FUZZ_CHECK(IsFinite(symbol.origin) && std::isfinite(symbol.size));
  }
}

}  // namespace tessory
