#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "foundation/record/save_load_item_data.h"

namespace tessory {

class Random;
class TableEntry;

// Coins; the clock, raise-a-block and saw boosters; nothing.
enum class PrizeType { Currency, Item1, Item2, Item3, Empty };

std::string_view GetItemName(PrizeType type);

// One segment of the wheel.
struct SpinwheelData {
  // What it pays into.
  ItemPrefsEntry Item() const;

  PrizeType type = PrizeType::Empty;
  int quantity = 0;
  Color textColor;
};

// The table of data/wheel.json.
struct SpinWheelDatas {
  static constexpr size_t PRIZE_COUNT = 8;
  static constexpr float anglePerItem = 360.f / PRIZE_COUNT;

  static SpinWheelDatas Load();
  static SpinWheelDatas Read(const TableEntry& table);

  // Clockwise from the top.
  std::vector<SpinwheelData> spinwheelDatas;
  // The weights that the prizes were chosen for. The game picks by the remote ones.
  std::vector<int> ratios;
  // The largest quantity of any segment.
  int bestValueCurrency = 0;
};

// The first segment whose running sum of weights exceeds the draw, or else segment 0.
size_t PickSegment(std::span<const int> weights, int draw);
// The same for a draw from 0 to 1000.
size_t PickSegment(std::span<const int> weights, Random& random);

}  // namespace tessory
