/*
 * Shrinks a picture row by row through a chain of stages, one for each halving. Each stage gathers
 * two rows, averages them with HalveInPlace and hands the single row to the next stage, and the
 * last one writes into the result. With no halvings, rows go straight to the result.
 */
#include "engine/gfx/backend/row_halver.h"

#include <algorithm>

#include "engine/gfx/backend/pixels.h"

namespace tessory {
namespace {

constexpr size_t kChannels = platform::Bitmap::kChannels;

}  // namespace

RowHalver::RowHalver(int width, int height, int halvings)
    : pairs_(halvings), result_(width >> halvings, height >> halvings) {
  for (int halving = 0; halving < halvings; ++halving) {
    Pair& pair = pairs_[halving];
    pair.width = width >> halving;
    pair.rows.resize(2 * pair.width * kChannels);
  }
}

void RowHalver::Add(std::span<uint8_t> row) { Pass(row, 0); }

void RowHalver::Pass(std::span<uint8_t> row, size_t halving) {
  if (halving == pairs_.size()) {
    // Rows beyond the result's height are dropped.
    if (rowsDone_ == result_.height) return;
    std::copy_n(row.data(), result_.width * kChannels, result_.At(0, rowsDone_++));
    return;
  }
  Pair& pair = pairs_[halving];
  const size_t bytes = pair.width * kChannels;
  // The first row of a pair fills the upper half of the buffer, the second the lower.
  std::copy_n(row.data(), bytes, pair.rows.data() + (pair.waiting ? bytes : 0));
  pair.waiting = !pair.waiting;
  // With two halvings, five rows yield one: the first four pair up twice, and the fifth waits here
  // for good.
  if (pair.waiting) return;
  HalveInPlace(pair.rows, pair.width, 2);
  Pass(pair.rows, halving + 1);
}

}  // namespace tessory
