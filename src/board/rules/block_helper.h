#pragma once

#include <vector>

#include "board/rules/layout.h"

namespace tessory::BlockHelper {

// Whether two cells share a side or a corner, or are the same.
bool IsNeighbor(Cell a, Cell b);

// The blocks that share a side with the cell: either those in shapes, or the loose ones.
std::vector<Cell> GetNeighbor(const Layout& layout, Cell cell, bool hasConnection);

}  // namespace tessory::BlockHelper
