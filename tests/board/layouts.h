#pragma once

#include <ostream>
#include <vector>

#include "board/rules/layout.h"

namespace tessory {

inline void PrintTo(Cell cell, std::ostream* out) {
  *out << '(' << cell.row << ',' << cell.col << ')';
}

inline void PrintTo(const Layout& layout, std::ostream* out) {
  for (Cell cell : kCellsFromTop) *out << (cell.col == 0 ? '\n' : ' ') << layout.values[cell];
  *out << " with " << layout.links.size() << " connectors";
}

// The given rows rest on the bottom of the board; 0 and what is left out are empty.
inline Layout Stack(const std::vector<std::vector<int>>& rows, std::vector<Link> links = {}) {
  Layout layout{.links = std::move(links)};
  int row = kBoardRows - static_cast<int>(rows.size());
  for (const std::vector<int>& values : rows) {
    for (int col = 0; col < std::ssize(values); ++col) layout.values[{row, col}] = values[col];
    ++row;
  }
  return layout;
}

inline Layout Holding(Layout layout, Piece held) {
  layout.held = std::move(held);
  return layout;
}

}  // namespace tessory
