/*
 * Answers questions about the board: which cells form a piece, which values repeat, where the pile
 * starts and ends. Shapes are not stored as such; PieceAt derives them from the links, and CanJoin
 * builds on it. Move is the one function here that changes a layout, and it leaves the held cells
 * as they are.
 */
#include "board/rules/layout.h"

#include <algorithm>

namespace tessory {
namespace {

constexpr float kShareClearedByContinue = 0.4f;

}  // namespace

bool Contains(const Piece& piece, Cell cell) {
  return std::ranges::find(piece, cell) != piece.end();
}

bool Layout::IsInShape(Cell cell) const {
  return std::ranges::any_of(
      links, [cell](Link link) { return link.first == cell || link.second == cell; });
}

bool Layout::IsHeld(Cell cell) const { return Contains(held, cell); }

Piece Layout::PieceAt(Cell cell) const {
  Piece piece{cell};
  // The piece grows while it is walked, so that links of links are found too. An index stays valid
  // when push_back reallocates, and the Contains tests keep a cell from entering twice.
  for (size_t i = 0; i < piece.size(); ++i) {
    for (Link link : links) {
      if (link.first == piece[i] && !Contains(piece, link.second)) piece.push_back(link.second);
      if (link.second == piece[i] && !Contains(piece, link.first)) piece.push_back(link.first);
    }
  }
  return piece;
}

bool Layout::CanJoin(Link link) const {
  if (!HasBlock(link.first) || !HasBlock(link.second) || !IsNeighbor2(link.first, link.second)) {
    return false;
  }
  // Two blocks already in one piece need no second link. Pairs may join, as 2 + 2 is 4, but a pair
  // and a three may not.
  const Piece first = PieceAt(link.first);
  return !Contains(first, link.second) &&
         first.size() + PieceAt(link.second).size() <= kLargestShape;
}

void Layout::Move(const Piece& piece, Cell offset) {
  // Old and new cells overlap when a piece moves by one, so the values are read from a copy and
  // all old cells are emptied before any new one is filled.
  const Grid<int> before = values;
  for (Cell cell : piece) values[cell] = kEmpty;
  for (Cell cell : piece) values[cell + offset] = before[cell];
  for (Link& link : links) {
    // Testing one end is enough if the caller passes a whole piece, since both ends of a link
    // belong to the same one.
    if (Contains(piece, link.first)) link = {link.first + offset, link.second + offset};
  }
}

std::vector<int> FindCurrentNumbersInBoard(const Layout& layout) {
  std::vector<int> numbers;
  for (Cell cell : kCellsFromTop) {
    if (layout.HasBlock(cell) && std::ranges::count(numbers, layout.values[cell]) == 0) {
      numbers.push_back(layout.values[cell]);
    }
  }
  return numbers;
}

int FirstRepeatedValue(const Layout& layout) {
  for (int value : FindCurrentNumbersInBoard(layout)) {
    const auto holdsIt = [&](Cell cell) { return layout.values[cell] == value; };
    if (std::ranges::count_if(kCellsFromTop, holdsIt) > 1) return value;
  }
  // 0 is free to mean none, because empty cells never enter the list of values.
  return 0;
}

int GetHighestRowIdx(const Layout& layout) {
  for (Cell cell : kCellsFromTop) {
    if (layout.HasBlock(cell)) return cell.row;
  }
  return kBottomRow;
}

int GetLowestRowIdx(const Layout& layout) {
  for (Cell cell : kCellsFromBottom) {
    if (layout.IsFree(cell)) return std::min(cell.row + 1, kBottomRow);
  }
  return kBottomRow;
}

std::vector<Cell> GetListBlockOrderByValue(const Layout& layout) {
  std::vector<Cell> cells;
  for (Cell cell : kCellsFromBottom) {
    if (layout.HasBlock(cell)) cells.push_back(cell);
  }
  std::ranges::stable_sort(cells, {}, [&](Cell cell) { return layout.values[cell]; });
  return cells;
}

std::vector<Cell> CellsClearedByContinue(const Layout& layout) {
  std::vector<Cell> cells = GetListBlockOrderByValue(layout);
  // The share is rounded down: 9 blocks give 3.6, so 3 are cleared, and 2 blocks give none.
  cells.resize(static_cast<size_t>(static_cast<float>(cells.size()) * kShareClearedByContinue));
  return cells;
}

}  // namespace tessory
