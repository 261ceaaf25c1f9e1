/*
 * Finds a pair of equal blocks to suggest to the player. FindHintBlocks builds a short-lived
 * search object, lets each scan list its candidate pairs, and then walks a cascade of list and
 * condition until one pair suits. The scans go through AddIfEqual, which keeps empty and off-board
 * cells out of the lists. Since the last list holds every equal pair on the board, the result is
 * empty only if no two blocks are equal.
 */
#include "board/rules/hint_helper.h"

#include <algorithm>
#include <functional>

#include "board/rules/tilvane_helper.h"

namespace tessory {
namespace {

constexpr Cell kAllDirections[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                   {0, 1},   {1, -1}, {1, 0},  {1, 1}};
constexpr int kRowScanReach = 3;
constexpr int kColumnScanReach = 2;

int ClampRow(int row) { return std::min(row, kBottomRow); }

}  // namespace

// Keeps a reference and reads the first row once, so the layout must outlive the search and stay
// unchanged during it.
HintHelper::HintHelper(const Layout& layout)
    : layout_(layout), firstRow_(GetHighestRowIdx(layout)) {}

std::optional<HintHelper::Pair> HintHelper::FindHintBlocks(const Layout& layout) {
  const HintHelper search(layout);
  // The scans cover the uneven surface of the pile, or reach into a pile that is flat.
  const int surfaceEnd = GetLowestRowIdx(layout) + 1;
  // If the pile starts in row 6 and has no gap from there down, surfaceEnd is 7 and 7 - 6 is below
  // 2, so it is flat. The row scan then ends before row 9 and the column scan before row 11,
  // unless the bottom row comes sooner.
  const bool isFlat = surfaceEnd - search.firstRow_ < 2;
  const int rowsEnd = ClampRow(isFlat ? surfaceEnd + 2 : surfaceEnd);
  const int columnsEnd = ClampRow(isFlat ? rowsEnd + 2 : surfaceEnd);

  const Pairs top = search.NearestTopPairs();
  const Pairs sideBySide = search.SideBySidePairs();
  const Pairs rows = search.ScanRows(rowsEnd);
  const Pairs columns = search.ScanColumns(columnsEnd);
  const Pairs neighbors = search.ScanNeighbors(rowsEnd);
  const Pairs byHeight = search.PairsByHeight();

  const auto hasPath = [&](Pair p) {
    return TilvaneHelper::Check2Points(layout, p.first, p.second);
  };
  const auto oneLoose = [&](Pair p) {
    return !layout.IsInShape(p.first) || !layout.IsInShape(p.second);
  };
  const auto oneOnTop = [&](Pair p) {
    return search.IsTopBlock(p.first) || search.IsTopBlock(p.second);
  };
  const auto any = [](Pair) { return true; };

  // The order is the preference: the first pair that suits wins, and a list returns further down
  // with a weaker condition. The entries refer to the lists above, which must stay alive until the
  // loop ends.
  const std::pair<const Pairs&, std::function<bool(Pair)>> cascade[] = {
      {top, hasPath},         {top, oneLoose},   {top, any},
      {sideBySide, oneLoose}, {rows, oneOnTop},  {columns, oneOnTop},
      {neighbors, oneOnTop},  {rows, any},       {columns, any},
      {neighbors, any},       {sideBySide, any}, {byHeight, any},
  };
  for (const auto& [pairs, suits] : cascade) {
    const auto found = std::ranges::find_if(pairs, suits);
    if (found != pairs.end()) return *found;
  }
  return {};
}

HintHelper::Pairs HintHelper::NearestTopPairs() const {
  std::vector<Cell> topBlocks;
  for (Cell cell : kCellsFromTop) {
    if (layout_.HasBlock(cell) && IsTopBlock(cell)) topBlocks.push_back(cell);
  }
  Pairs pairs = EqualPairsOf(topBlocks);
  // Sorts by squared distance: a gap of one row and two columns counts 5 and comes before a gap of
  // three columns, which counts 9.
  std::ranges::stable_sort(pairs, {}, [](Pair pair) {
    const Cell gap = pair.second - pair.first;
    return gap.row * gap.row + gap.col * gap.col;
  });
  return pairs;
}

HintHelper::Pairs HintHelper::SideBySidePairs() const {
  Pairs pairs;
  for (Cell cell : kCellsFromTop) AddIfEqual(pairs, cell, cell + kRight);
  return pairs;
}

// Leaves the last column out.
HintHelper::Pairs HintHelper::ScanRows(int endRow) const {
  Pairs pairs;
  for (int row = firstRow_; row < endRow; ++row) {
    for (int col = 0; col < kBoardCols; ++col) {
      // With six columns, column 0 is compared with 1 to 3, but column 3 only with 4.
      const int last = std::min(col + kRowScanReach, kBoardCols - 2);
      for (int other = col + 1; other <= last; ++other) AddIfEqual(pairs, {row, col}, {row, other});
    }
  }
  return pairs;
}

// Leaves the bottom row out.
HintHelper::Pairs HintHelper::ScanColumns(int endRow) const {
  Pairs pairs;
  for (int col = 0; col < kBoardCols; ++col) {
    for (int row = firstRow_; row < endRow; ++row) {
      const int last = std::min(row + kColumnScanReach, kBottomRow - 1);
      for (int other = row + 1; other <= last; ++other) AddIfEqual(pairs, {row, col}, {other, col});
    }
  }
  return pairs;
}

HintHelper::Pairs HintHelper::ScanNeighbors(int endRow) const {
  Pairs pairs;
  for (Cell cell : kCellsFromTop) {
    // The cells come row by row from the top, so nothing after this one can be in range.
    if (cell.row >= endRow) break;
    for (Cell direction : kAllDirections) AddIfEqual(pairs, cell, cell + direction);
  }
  return pairs;
}

HintHelper::Pairs HintHelper::PairsByHeight() const {
  Pairs pairs = EqualPairsOf({kCellsFromBottom.begin(), kCellsFromBottom.end()});
  // Rows count downwards, so a smaller sum is a higher pair: rows 3 and 6 come before rows 5 and
  // 5.
  std::ranges::stable_sort(pairs, {}, [](Pair pair) { return pair.first.row + pair.second.row; });
  return pairs;
}

HintHelper::Pairs HintHelper::EqualPairsOf(const std::vector<Cell>& cells) const {
  Pairs pairs;
  for (size_t i = 0; i < cells.size(); ++i) {
    for (size_t j = i + 1; j < cells.size(); ++j) AddIfEqual(pairs, cells[i], cells[j]);
  }
  return pairs;
}

// The second cell may be off the board, the first may not. Testing the second for a block is
// enough, because an equal value means that the first is not empty either.
void HintHelper::AddIfEqual(Pairs& pairs, Cell first, Cell second) const {
  if (layout_.HasBlock(second) && layout_.values[first] == layout_.values[second]) {
    pairs.push_back({first, second});
  }
}

// Cells outside the board are not free, so a side wall does not make a block a top block.
bool HintHelper::IsTopBlock(Cell cell) const {
  return layout_.IsFree(cell + kUp) || layout_.IsFree(cell + kLeft) ||
         layout_.IsFree(cell + kRight);
}

}  // namespace tessory
