/*
 * Combines glyph bitmaps that may differ in size and origin. ForEachPixel walks one bitmap in
 * storage order and hands out shared coordinates, with which At looks up the same place in
 * another.
 */
#include "engine/text/coverage.h"

#include <algorithm>

namespace tessory {
namespace {

constexpr uint8_t kSolid = 250;

template <class Visit>
void ForEachPixel(Coverage& shape, const Visit& visit) {
  uint8_t* pixel = shape.pixels.data();
  for (int y = shape.top; y > shape.top - shape.height; --y) {
    for (int x = shape.left; x < shape.left + shape.width; ++x) visit(x, y, *pixel++);
  }
}

}  // namespace

uint8_t Coverage::At(int x, int y) const {
  const int column = x - left;
  const int row = top - y;
  if (column < 0 || column >= width || row < 0 || row >= height) return 0;
  return pixels[row * width + column];
}

void Coverage::Merge(const Coverage& other) {
  // The larger value wins instead of the sum, so soft edges that overlap do not grow heavier.
  ForEachPixel(*this,
               [&](int x, int y, uint8_t& pixel) { pixel = std::max(pixel, other.At(x, y)); });
}

void Coverage::KnockOut(const Coverage& cover, int rise) {
  // With a rise of 3, the pixel at y 10 is hidden by the cover's pixel at y 7. `cover` must be a
  // separate object, since neighbours are read while pixels are being cleared.
  const auto solid = [&](int x, int y) { return cover.At(x, y - rise) >= kSolid; };
  ForEachPixel(*this, [&](int x, int y, uint8_t& pixel) {
    if (solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) {
      pixel = 0;
    }
  });
}

Coverage Coverage::Padded(int border) const {
  // Moving the corner out by the border keeps each old pixel at its coordinates.
  Coverage padded{left - border, top + border, width + 2 * border, height + 2 * border};
  padded.pixels.resize(static_cast<size_t>(padded.width) * padded.height);
  for (int row = 0; row < height; ++row) {
    std::copy_n(pixels.begin() + row * width, width,
                padded.pixels.begin() + (row + border) * padded.width + border);
  }
  return padded;
}

}  // namespace tessory
