#pragma once

#include <array>

namespace tessory {

inline constexpr int kBoardRows = 9;
inline constexpr int kBoardCols = 6;
inline constexpr int kBottomRow = kBoardRows - 1;

// A place on the board, or the offset between two. Row 0 is at the top, column 0 at the left.
struct Cell {
  int row = 0;
  int col = 0;

  constexpr Cell operator+(Cell other) const { return {row + other.row, col + other.col}; }
  constexpr Cell operator-(Cell other) const { return {row - other.row, col - other.col}; }
  constexpr bool operator==(const Cell&) const = default;
};

inline constexpr Cell kUp{-1, 0}, kDown{1, 0}, kLeft{0, -1}, kRight{0, 1};

constexpr bool IsValidPosition(Cell cell) {
  return cell.row >= 0 && cell.row < kBoardRows && cell.col >= 0 && cell.col < kBoardCols;
}

// Whether two cells share a side.
constexpr bool IsNeighbor2(Cell a, Cell b) {
  const Cell step = b - a;
  return step == kUp || step == kDown || step == kLeft || step == kRight;
}

// Every cell, each row from left to right.
constexpr auto CellsByRow(int firstRow, int rowStep) {
  std::array<Cell, kBoardRows * kBoardCols> cells;
  for (int i = 0; i < kBoardRows * kBoardCols; ++i) {
    cells[i] = {firstRow + i / kBoardCols * rowStep, i % kBoardCols};
  }
  return cells;
}
inline constexpr auto kCellsFromTop = CellsByRow(0, 1);
inline constexpr auto kCellsFromBottom = CellsByRow(kBottomRow, -1);

// One T for each cell of the board.
template <class T>
class Grid {
 public:
  T& operator[](Cell cell) { return rows_[cell.row][cell.col]; }
  const T& operator[](Cell cell) const { return rows_[cell.row][cell.col]; }
  bool operator==(const Grid&) const = default;

 private:
  std::array<std::array<T, kBoardCols>, kBoardRows> rows_{};
};

// The two cells that a connector joins.
struct Link {
  Cell first;
  Cell second;

  constexpr bool operator==(const Link&) const = default;
};

// What a block pays out when it merges.
struct BlockRewards {
  bool coin = false;
  bool spinWheel = false;
  bool key = false;

  constexpr bool operator==(const BlockRewards&) const = default;
};

}  // namespace tessory
