#pragma once

#include <array>
#include <span>
#include <vector>

#include "board/rules/layout.h"

namespace tessory {

class Random;

// What the game so far means for the values of new blocks.
struct ValueRules {
  int highestNumber = 5;
  int lowestNumber = 1;
  // Of a new row holding 3, 4, 5 different values.
  std::span<const int> differentValueWeights;
};

using RowValues = std::array<int, kBoardCols>;

// An index drawn in proportion to its weight; 0 without weights.
int DrawWeighted(std::span<const int> weights, Random& random);

// The smallest value on the board once small values are dropping out of the game, else 1.
int LowestNumber(const Layout& layout, int highestNumber);

// The blocks below the range of values that is still dealt, smallest first.
std::vector<Cell> CellsLeftBehind(const Layout& layout, int highestNumber);

// Draws the values of new blocks.
class Dealer {
 public:
  Dealer(const ValueRules& rules, Random& random) : rules_(rules), random_(random) {}

  int GetRandomNumber();
  // The starting rows, without shapes. One block holds `startFrom`. A bottom row of one value is
  // drawn again, and may then meet an equal block above it.
  Layout InitBlockNewGame(int startFrom);
  // The row to push in below the layout. No block of it equals the one that will stand above.
  RowValues GenerateListValue(const Layout& layout);

 private:
  int RandomNumberOtherThan(int excluded);
  void RegenerateValueOfRow(Layout& layout, int row);
  // Whether the lowest block has fallen so far behind that each row brings it one partner.
  bool MustDealLowest() const;
  std::vector<int> DrawPool();
  RowValues DrawRow(const std::vector<int>& pool, const RowValues& above);
  bool IsAcceptable(const RowValues& row, const std::vector<int>& pool) const;

  ValueRules rules_;
  Random& random_;
};

}  // namespace tessory
