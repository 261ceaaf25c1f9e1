#pragma once

#include <string_view>

namespace tessory {

// A text gradient, paler than that of the titles.
inline constexpr std::string_view kScoreGradient = "tmp_font_score_gradient_score_2";

// Gives the kit the game's button, and rich text its gradient and its inline pictures.
void InstallGameTheme();

}  // namespace tessory
