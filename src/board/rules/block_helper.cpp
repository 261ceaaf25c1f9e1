/*
 * Tells which cells lie next to each other, and which blocks beside a cell are in shapes or loose.
 */
#include "board/rules/block_helper.h"

#include <cstdlib>

#include "foundation/constant.h"

namespace tessory::BlockHelper {

bool IsNeighbor(Cell a, Cell b) {
  return std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
}

std::vector<Cell> GetNeighbor(const Layout& layout, Cell cell, bool hasConnection) {
  std::vector<Cell> neighbors;
  for (Cell offset : Constant::NEIGHBORS_OFFSET) {
    const Cell other = cell + offset;
    // Comparing with hasConnection makes false mean loose blocks only, not blocks of both kinds.
    if (layout.HasBlock(other) && layout.IsInShape(other) == hasConnection) {
      neighbors.push_back(other);
    }
  }
  return neighbors;
}

}  // namespace tessory::BlockHelper
