#pragma once

#include <optional>
#include <string_view>

namespace tessory::platform {

struct ScreenSize {
  int width = 0;
  int height = 0;
  bool operator==(const ScreenSize&) const = default;
};

// Measured from the bottom left, as GL does.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

inline constexpr ScreenSize kDefaultScreen{540, 960};

// "540x960". Nothing for other text, or for a size that no screen has.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

// The largest rectangle of the shape of `screen` that fits centred in `area`.
PixelRect Letterbox(ScreenSize screen, ScreenSize area);

}  // namespace tessory::platform
