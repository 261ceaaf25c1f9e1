#pragma once

#include <cstddef>
#include <vector>

#include "foundation/cell.h"

namespace tessory {

// The cells of a single block or of a shape.
using Piece = std::vector<Cell>;

// The board as the rules see it.
struct Layout {
  static constexpr int kEmpty = 0;
  static constexpr size_t kLargestShape = 4;

  bool HasBlock(Cell cell) const { return IsValidPosition(cell) && values[cell] != kEmpty; }
  bool IsFree(Cell cell) const { return IsValidPosition(cell) && values[cell] == kEmpty; }
  bool IsInShape(Cell cell) const;
  bool IsHeld(Cell cell) const;
  // The block in a cell, followed by the others of its shape.
  Piece PieceAt(Cell cell) const;
  // Whether a connector may go there: between neighbours, once, and keeping the shape small.
  bool CanJoin(Link link) const;
  // Takes the piece's connectors along. Its new cells must be free or its own.
  void Move(const Piece& piece, Cell offset);

  bool operator==(const Layout&) const = default;

  Grid<int> values;
  std::vector<Link> links;
  // The cells that the player's piece covers. They hold its values, but it never falls.
  Piece held;
};

bool Contains(const Piece& piece, Cell cell);

// The values on the board, each once, in the reading order of their first block.
std::vector<int> FindCurrentNumbersInBoard(const Layout& layout);
// The first of them that two blocks share; 0 if there is none.
int FirstRepeatedValue(const Layout& layout);
inline bool AnySameBlock(const Layout& layout) { return FirstRepeatedValue(layout) != 0; }

// The first row that holds a block, and the row below the last that has a gap. Both are the bottom
// row at most.
int GetHighestRowIdx(const Layout& layout);
int GetLowestRowIdx(const Layout& layout);

// The cells of all blocks, smallest value first; among equals the lower rows, then from the left.
std::vector<Cell> GetListBlockOrderByValue(const Layout& layout);
// The blocks that a continue takes off the board.
std::vector<Cell> CellsClearedByContinue(const Layout& layout);

}  // namespace tessory
