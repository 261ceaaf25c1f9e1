#include "board/rules/tilvane_helper.h"

#include <algorithm>

namespace tessory::TilvaneHelper {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

// Walks from one cell over two corners to the other.
bool IsPathClear(const Layout& layout, Cell from, Cell firstCorner, Cell secondCorner, Cell to) {
  Cell at = from;
  for (Cell goal : {firstCorner, secondCorner, to}) {
    while (at != goal) {
      at = at + Cell{Sign(goal.row - at.row), Sign(goal.col - at.col)};
      if (at == to) return true;
      if (!layout.IsFree(at)) return false;
    }
  }
  return false;
}

}  // namespace

// Every such path has its middle run in some column or some row; straight lines and single bends
// are the cases in which an outer run has no length.
bool Check2Points(const Layout& layout, Cell from, Cell to) {
  if (from == to) return false;
  for (int col = 0; col < kBoardCols; ++col) {
    if (IsPathClear(layout, from, {from.row, col}, {to.row, col}, to)) return true;
  }
  for (int row = 0; row <= std::max(from.row, to.row); ++row) {
    if (IsPathClear(layout, from, {row, from.col}, {row, to.col}, to)) return true;
  }
  return false;
}

}  // namespace tessory::TilvaneHelper
