#pragma once

#include <cstdint>
#include <vector>

namespace tessory {

// How much of each pixel a shape covers. Places count from the glyph's origin, with y up.
struct Coverage {
  int left = 0, top = 0;
  int width = 0, height = 0;
  // From the top row down.
  std::vector<uint8_t> pixels;

  // Of the pixel whose top left corner is there; 0 outside the bitmap.
  uint8_t At(int x, int y) const;

  // Adds a shape that lies within this one's bounds.
  void Merge(const Coverage& other);
  // Clears what `cover` hides when it is drawn `rise` pixels higher. One pixel of overlap stays all
  // round, so that no seam opens between the two.
  void KnockOut(const Coverage& cover, int rise = 0);
  // With a clear border, so that filtering fades out at the edges.
  Coverage Padded(int border) const;
};

}  // namespace tessory
