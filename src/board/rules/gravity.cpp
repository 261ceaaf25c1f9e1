/*
 * Tests and moves pieces under gravity, and finds the blocks that may merge downwards. RunFallPass
 * alone changes the layout, by one row a call, so a long fall takes several calls. A held cell
 * neither starts a fall nor is listed for a merge, but it still blocks the pieces above it.
 */
#include "board/rules/gravity.h"

#include <algorithm>

namespace tessory {
namespace {

constexpr int kMergesWithoutBonus = 2;

bool CanFall(const Layout& layout, Cell cell) {
  return layout.HasBlock(cell) && layout.IsFree(cell + kDown) && !layout.IsHeld(cell) &&
         IsNextPositionEmpty(layout, layout.PieceAt(cell), kDown);
}

bool StandsOnEqual(const Layout& layout, Cell cell) {
  return layout.HasBlock(cell + kDown) && layout.values[cell + kDown] == layout.values[cell];
}

}  // namespace

bool IsNextPositionEmpty(const Layout& layout, const Piece& piece, Cell offset) {
  return std::ranges::all_of(piece, [&](Cell cell) {
    return layout.IsFree(cell + offset) || Contains(piece, cell + offset);
  });
}

// The piece must have at least one cell, since an empty one passes every test and the loop would
// not end.
int DropDistance(const Layout& layout, const Piece& piece) {
  int rows = 0;
  while (IsNextPositionEmpty(layout, piece, {rows + 1, 0})) ++rows;
  return rows;
}

bool IsNeedToShift(const Layout& layout) {
  return std::ranges::any_of(kCellsFromBottom, [&](Cell cell) { return CanFall(layout, cell); });
}

std::vector<Fall> RunFallPass(Layout& layout) {
  std::vector<Fall> falls;
  Grid<bool> hasFallen;
  for (Cell cell : kCellsFromBottom) {
    // In an upright piece of three, the middle cell lands where the scan comes next. Without the
    // mark the piece would sink twice in one pass.
    if (hasFallen[cell] || !CanFall(layout, cell)) continue;
    Piece piece = layout.PieceAt(cell);
    std::ranges::stable_sort(piece, std::greater(), &Cell::row);
    layout.Move(piece, kDown);
    for (Cell from : piece) hasFallen[from + kDown] = true;
    falls.push_back({std::move(piece), cell.row});
  }
  return falls;
}

bool IsDropable(const Layout& layout, const Piece& piece) {
  return std::ranges::all_of(piece, [&](Cell cell) {
    return layout.IsFree(cell + kDown) || Contains(piece, cell + kDown) ||
           StandsOnEqual(layout, cell);
  });
}

std::vector<Cell> FindAllBlockCanMerge(const Layout& layout) {
  std::vector<Cell> cells;
  for (Cell cell : kCellsFromBottom) {
    if (StandsOnEqual(layout, cell) && !layout.IsHeld(cell) &&
        IsDropable(layout, layout.PieceAt(cell))) {
      cells.push_back(cell);
    }
  }
  return cells;
}

// For values 1, 2, 3 there is one extra merge, so the bonus is (3 + 1) * 1 plus 2 + 3 + 4, which
// makes 13. Up to two merges give 0.
int ComboBonus(std::span<const int> mergedValues) {
  const int extraMerges = static_cast<int>(mergedValues.size()) - kMergesWithoutBonus;
  if (extraMerges <= 0) return 0;
  int bonus = (mergedValues.back() + 1) * extraMerges;
  for (int value : mergedValues) bonus += value + 1;
  return bonus;
}

}  // namespace tessory
