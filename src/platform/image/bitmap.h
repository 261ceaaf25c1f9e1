#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

namespace tessory::platform {

// A picture in memory: RGBA with straight alpha, the top row first.
struct Bitmap {
  static constexpr int kChannels = 4;
  // Longer sides are refused as damage.
  static constexpr int kLongestSide = 8192;

  Bitmap() = default;
  // Transparent.
  Bitmap(int width, int height);

  // PNG or JPEG. Nothing when it is missing, damaged or absurdly large.
  static std::optional<Bitmap> Load(const std::string& path);
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;
  FileResult SavePng(const std::string& path) const;

  uint8_t* At(int x, int y) { return pixels.data() + Offset(x, y); }
  const uint8_t* At(int x, int y) const { return pixels.data() + Offset(x, y); }
  void FlipVertically();

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

 private:
  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * kChannels; }
};

}  // namespace tessory::platform
