#pragma once

#include <vector>

#include "board/rules/layout.h"

namespace tessory {

class Random;

// The cells that the finger passes, from the block that it takes to where it lets go.
using DragPath = std::vector<Cell>;

// A drag that ends in a merge, preferring the top of the pile. Empty if there is none.
DragPath FindMergingMove(const Layout& layout);

// A drag that moves a piece out of the way of a merge. Empty if no single move does.
DragPath FindDiggingMove(const Layout& layout);

// A block, then a few cells at random, whether or not it can get there. Empty on an empty board.
DragPath RandomMove(const Layout& layout, Random& random);

}  // namespace tessory
