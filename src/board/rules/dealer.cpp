/*
 * Draws the values of new blocks from the rules and the layout it is given. GetRandomNumber sets
 * the range that the other draws share. A new game is filled from the bottom up, while a row to
 * push in takes two steps: DrawPool picks the different values and DrawRow spreads them over the
 * columns. This repeats until IsAcceptable agrees or the tries run out.
 */
#include "board/rules/dealer.h"

#include <algorithm>
#include <numeric>

#include "board/rules/difficulty.h"
#include "engine/math/random.h"

namespace tessory {
namespace {

// New blocks stay this far below the highest number, and no further than the widest gap.
constexpr int kNarrowestGap = 2;
constexpr int kWidestGap = 33;
constexpr int kFewestDifferentValues = 3;
constexpr int kPoolTries = 20;
constexpr int kRowTriesPerPool = 200;

// First true at 35, where 35 - 33 = 2 leaves value 1 below the range.
bool AreSmallValuesDroppingOut(int highestNumber) { return highestNumber - kWidestGap > 1; }

RowValues ValuesOfRow(const Layout& layout, int row) {
  RowValues values;
  for (int col = 0; col < kBoardCols; ++col) values[col] = layout.values[{row, col}];
  return values;
}

bool IsFullRowSameValue(const RowValues& row) {
  // A row of empty cells passes as well.
  return std::ranges::count(row, row.front()) == kBoardCols;
}

}  // namespace

int DrawWeighted(std::span<const int> weights, Random& random) {
  // Draws from 1 to the total and takes off one weight after another until nothing is left. With
  // weights 2, 3 and 5, a draw of 4 leaves 2, then -1, and gives index 1. A weight of 0 is never
  // chosen.
  int left = random.Range(1, std::accumulate(weights.begin(), weights.end(), 0) + 1);
  for (size_t i = 0; i < weights.size(); ++i) {
    left -= weights[i];
    if (left <= 0) return static_cast<int>(i);
  }
  return 0;
}

int LowestNumber(const Layout& layout, int highestNumber) {
  if (!AreSmallValuesDroppingOut(highestNumber)) return 1;
  const std::vector<int> numbers = FindCurrentNumbersInBoard(layout);
  return numbers.empty() ? 1 : std::ranges::min(numbers);
}

std::vector<Cell> CellsLeftBehind(const Layout& layout, int highestNumber) {
  std::vector<Cell> cells = GetListBlockOrderByValue(layout);
  // At a highest number of 40 the limit is 40 - 33 = 7: blocks of 7 and more leave the list, and
  // the rest keep their order.
  std::erase_if(cells,
                [&](Cell cell) { return layout.values[cell] >= highestNumber - kWidestGap; });
  return cells;
}

int Dealer::GetRandomNumber() {
  const int highest = rules_.highestNumber;
  const int smallest =
      AreSmallValuesDroppingOut(highest) ? std::min(rules_.lowestNumber, highest - kWidestGap) : 1;
  // The upper bound is left out, hence the + 1. A highest number of 10 gives 1 to 8; 40 with a
  // lowest number of 4 gives 4 to 38, because 4 is less than 40 - 33.
  return random_.Range(smallest, highest - kNarrowestGap + 1);
}

// Ends only if the range holds a second value, so while dealing starts at 1 the highest number
// must be at least 4.
int Dealer::RandomNumberOtherThan(int excluded) {
  int value = GetRandomNumber();
  while (value == excluded) value = GetRandomNumber();
  return value;
}

Layout Dealer::InitBlockNewGame(int startFrom) {
  Layout layout;
  const int topRow = kBoardRows - GetInitRowCount(rules_.highestNumber);
  for (Cell cell : kCellsFromBottom) {
    if (cell.row < topRow) break;
    // The cells come from the bottom up, so the one below already has its value. The bottom row
    // has none below it and compares with kEmpty.
    const int below = cell.row == kBottomRow ? Layout::kEmpty : layout.values[cell + kDown];
    layout.values[cell] = RandomNumberOtherThan(below);
  }
  // Replaces a value already drawn, so it has to follow the fill.
  layout.values[{random_.Range(topRow, kBoardRows), random_.Range(0, kBoardCols)}] = startFrom;
  if (MaxConnection(rules_.highestNumber) == 0) RegenerateValueOfRow(layout, kBottomRow);
  return layout;
}

// The row above is not consulted: a block equal to the one over it merges at the first settle.
void Dealer::RegenerateValueOfRow(Layout& layout, int row) {
  while (IsFullRowSameValue(ValuesOfRow(layout, row))) {
    for (int col = 0; col < kBoardCols; ++col) layout.values[{row, col}] = GetRandomNumber();
  }
}

RowValues Dealer::GenerateListValue(const Layout& layout) {
  const RowValues above = ValuesOfRow(layout, kBottomRow);
  RowValues row{};
  // At most 20 pools of 200 rows are tried. If no row passes, the last one is returned: it still
  // differs from the row above in each column, but may repeat a value too often or leave one out.
  for (int poolTry = 0; poolTry < kPoolTries; ++poolTry) {
    std::vector<int> pool = DrawPool();
    // Under six equal blocks their value has no place, so the row cannot use the whole pool.
    if (IsFullRowSameValue(above)) std::erase(pool, above.front());
    for (int rowTry = 0; rowTry < kRowTriesPerPool; ++rowTry) {
      row = DrawRow(pool, above);
      if (IsAcceptable(row, pool)) return row;
    }
  }
  return row;
}

bool Dealer::MustDealLowest() const {
  return rules_.lowestNumber < rules_.highestNumber - kWidestGap;
}

std::vector<int> Dealer::DrawPool() {
  const int wanted = kFewestDifferentValues + DrawWeighted(rules_.differentValueWeights, random_);
  // Without the cap the loop below might not end: at a highest number of 5 only 5 - 2 = 3 values
  // exist, and a pool of 5 could never fill.
  const size_t size = std::min(wanted, rules_.highestNumber - kNarrowestGap);
  std::vector<int> pool;
  // Put in first, so that it is in the pool whatever else is drawn.
  if (MustDealLowest()) pool.push_back(rules_.lowestNumber);
  while (pool.size() < size) {
    const int value = GetRandomNumber();
    if (std::ranges::count(pool, value) == 0) pool.push_back(value);
  }
  return pool;
}

RowValues Dealer::DrawRow(const std::vector<int>& pool, const RowValues& above) {
  RowValues row;
  for (int col = 0; col < kBoardCols; ++col) {
    // The pool must hold something other than the value above. Under a 4, a pool of 3, 4 and 5
    // ends on 3 or 5.
    do row[col] = random_.Pick(pool);
    while (row[col] == above[col]);
  }
  return row;
}

bool Dealer::IsAcceptable(const RowValues& row, const std::vector<int>& pool) const {
  // At a highest number of 5 there are 3 values, and each may appear up to 3 times; from 6 on the
  // limit is 4.
  const bool hasFewValues = rules_.highestNumber - kNarrowestGap <= kFewestDifferentValues;
  const int mostRepeats = hasFewValues ? 3 : 4;
  return std::ranges::all_of(pool, [&](int value) {
    const bool isLonePartner = MustDealLowest() && value == rules_.lowestNumber;
    const auto uses = std::ranges::count(row, value);
    // Each value of the pool has to be used, and a lowest number that must be dealt appears
    // exactly once.
    return uses >= 1 && uses <= (isLonePartner ? 1 : mostRepeats);
  });
}

}  // namespace tessory
