#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/image/bitmap.h"

namespace tessory {

// Halves a premultiplied picture a number of times as its rows arrive from the top, so that the
// whole is never in memory. An odd side loses its last texel, as with HalveInPlace.
class RowHalver {
 public:
  RowHalver(int width, int height, int halvings);

  // The next row of the whole, which it may overwrite.
  void Add(std::span<uint8_t> row);
  platform::Bitmap Take() && { return std::move(result_); }

 private:
  // A row of one halving that waits for the row below it.
  struct Pair {
    std::vector<uint8_t> rows;
    int width = 0;
    bool waiting = false;
  };

  void Pass(std::span<uint8_t> row, size_t halving);

  std::vector<Pair> pairs_;
  platform::Bitmap result_;
  int rowsDone_ = 0;
};

}  // namespace tessory
