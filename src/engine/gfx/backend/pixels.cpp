/*
 * Works on pictures of four bytes a pixel: converts to and from premultiplied alpha, halves a
 * picture for its next mipmap, and finds areas that are opaque or white. The functions share no
 * state, and those that change pixels do so in place.
 */
#include "engine/gfx/backend/pixels.h"

#include <algorithm>
#include <cstring>

namespace tessory {
namespace {

constexpr int kChannels = platform::Bitmap::kChannels;
constexpr int kAlpha = 3;
constexpr int kFull = 255;
// How far filtering reaches, in texels, down to the first mipmap.
constexpr int kFilterReach = 3;

// Copied, as a byte pointer need not be aligned for a 32-bit read.
uint32_t LoadPixel(const uint8_t* at) {
  uint32_t pixel;
  std::memcpy(&pixel, at, sizeof pixel);
  return pixel;
}

// Two channels at a time, each with a spare byte to carry into.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  const auto pairs = [=](int shift) {
    constexpr uint32_t kMask = 0x00FF00FF, kRounding = 0x00020002;
    // Four channels add up to at most 1020, so no sum reaches its neighbour. Adding 2 rounds: 1,
    // 2, 2, 2 give (7 + 2) >> 2 = 2. The mask then drops the bits shifted down from the channel
    // above.
    const uint32_t sum =
        (a >> shift & kMask) + (b >> shift & kMask) + (c >> shift & kMask) + (d >> shift & kMask);
    return ((sum + kRounding) >> 2 & kMask) << shift;
  };
  return pairs(0) | pairs(8);
}

template <class Test>
bool AllPixels(const platform::Bitmap& picture, glm::ivec2 min, glm::ivec2 max, Test test) {
  for (int y = min.y; y < max.y; ++y) {
    const uint8_t* pixel = picture.At(min.x, y);
    for (int x = min.x; x < max.x; ++x, pixel += kChannels) {
      if (!test(pixel)) return false;
    }
  }
  // An empty area passes too.
  return true;
}

bool IsOpaque(const platform::Bitmap& picture, glm::ivec2 min, glm::ivec2 max) {
  return AllPixels(picture, min, max, [](const uint8_t* pixel) { return pixel[kAlpha] == kFull; });
}

}  // namespace

bool Premultiply(std::span<uint8_t> rgba) {
  bool opaque = true;
  for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += kChannels) {
    const unsigned alpha = pixel[kAlpha];
    if (alpha == kFull) continue;
    opaque = false;
    if (alpha == 0) {
      std::memset(pixel, 0, kChannels);
      continue;
    }
    // Rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
    for (int i = 0; i < kAlpha; ++i) pixel[i] = (pixel[i] * alpha + kFull / 2) / kFull;
  }
  return opaque;
}

void Unpremultiply(std::span<uint8_t> rgba) {
  for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += kChannels) {
    const int alpha = pixel[kAlpha];
    if (alpha == kFull || alpha == 0) continue;
    for (int i = 0; i < kAlpha; ++i) {
      // The way back: 101 at alpha 128 gives 201 again. A channel greater than its alpha would
      // pass 255, hence the limit.
      pixel[i] = std::min(kFull, (pixel[i] * kFull + alpha / 2) / alpha);
    }
  }
}

void HalveInPlace(std::span<uint8_t> rgba, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * kChannels;
  uint8_t* out = rgba.data();
  // Writing never overtakes reading, as each output pixel lies at or before the four it comes
  // from. An odd last row or column is dropped: 5 x 3 becomes 2 x 1.
  for (int y = 0; y < height / 2; ++y) {
    const uint8_t* in = rgba.data() + 2 * y * stride;
    for (int x = 0; x < width / 2; ++x, in += 2 * kChannels, out += kChannels) {
      const uint32_t mean = Average(LoadPixel(in), LoadPixel(in + kChannels),
                                    LoadPixel(in + stride), LoadPixel(in + stride + kChannels));
      std::memcpy(out, &mean, sizeof mean);
    }
  }
}

Rect OpaqueCore(const platform::Bitmap& picture, const Rect& area) {
  const glm::ivec2 first(area.min), last(area.max);
  if (IsOpaque(picture, first, last)) return area;

  glm::ivec2 min = (first + last) / 2, max = min + 1;
  if (!IsOpaque(picture, min, max)) return {};
  // Grows from the middle pixel, a row or column a side in each round. Only the new strip needs a
  // test, as the rest is known to be opaque.
  for (bool grew = true; grew;) {
    const glm::ivec2 size = max - min;
    if (min.x > first.x && IsOpaque(picture, {min.x - 1, min.y}, {min.x, max.y})) --min.x;
    if (max.x < last.x && IsOpaque(picture, {max.x, min.y}, {max.x + 1, max.y})) ++max.x;
    if (min.y > first.y && IsOpaque(picture, {min.x, min.y - 1}, {max.x, min.y})) --min.y;
    if (max.y < last.y && IsOpaque(picture, {min.x, max.y}, {max.x, max.y + 1})) ++max.y;
    grew = max - min != size;
  }
  // Filtering near the edge mixes in texels from outside, so 10 to 30 shrinks to 13 to 27.
  return {min + kFilterReach, max - kFilterReach};
}

bool IsPlainWhite(const platform::Bitmap& picture, const Rect& area) {
  return AllPixels(picture, area.min, area.max,
                   [](const uint8_t* pixel) { return LoadPixel(pixel) == UINT32_MAX; });
}

}  // namespace tessory
