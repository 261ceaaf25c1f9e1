/*
 * Converts between hex text and colours, adding a missing "#" before parsing.
 */
#include "cosmetics/looks/color_data.h"

#include <fmt/core.h>

namespace tessory::TextColor {

std::optional<Color> HexToColor(std::string_view hex) {
  return Color::Parse(hex.starts_with('#') ? std::string(hex) : fmt::format("#{}", hex));
}

std::string ColorToHex(Color color) {
  // Clamping first keeps a channel to two digits: 1.2 gives FF, and 0.5 gives 128, so 80.
  const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                     byte(color.a));
}

}  // namespace tessory::TextColor
