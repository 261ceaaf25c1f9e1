#include "platform/screen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tessory::platform {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
  if (side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross));
  const auto height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSize{*width, *height};
}

PixelRect Letterbox(ScreenSize screen, ScreenSize area) {
  const double scale = std::min(static_cast<double>(area.width) / screen.width,
                                static_cast<double>(area.height) / screen.height);
  const int width = std::max(1, static_cast<int>(std::lround(screen.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(screen.height * scale)));
  return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

}  // namespace tessory::platform
