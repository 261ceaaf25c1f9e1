#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace tessory {

// A colour for each block value, as the tables write them.
using ColorData = std::vector<Color>;

namespace TextColor {

// 3, 4, 6 or 8 hex digits, with or without a leading "#".
std::optional<Color> HexToColor(std::string_view hex);
// "#RRGGBBAA".
std::string ColorToHex(Color color);

}  // namespace TextColor
}  // namespace tessory
