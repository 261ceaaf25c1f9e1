#pragma once

#include <span>
#include <vector>

#include "board/rules/layout.h"

// What falls and what merges.
namespace tessory {

// A piece sinking by one row.
struct Fall {
  // Where it was, lowest cell first.
  Piece cells;
  // The row in which the pass came upon it.
  int sourceRow = 0;
};

// Whether the piece, moved by the offset, covers only free cells and its own.
bool IsNextPositionEmpty(const Layout& layout, const Piece& piece, Cell offset);
// How far the piece can sink.
int DropDistance(const Layout& layout, const Piece& piece);

bool IsNeedToShift(const Layout& layout);
// Sinks every piece that can by one row, from the bottom up.
std::vector<Fall> RunFallPass(Layout& layout);

// Whether each block of the piece stands on nothing, on its own piece or on its own value.
bool IsDropable(const Layout& layout, const Piece& piece);
// The blocks that may merge into the one below, from the bottom up. That one may be held. In a
// column of three equal blocks both upper ones are listed, and the first merge spoils the second.
std::vector<Cell> FindAllBlockCanMerge(const Layout& layout);
inline bool AnyBlockCanMerge(const Layout& layout) { return !FindAllBlockCanMerge(layout).empty(); }

inline bool IsSettled(const Layout& layout) {
  return !IsNeedToShift(layout) && !AnyBlockCanMerge(layout);
}

// The bonus for a turn, from the values that its blocks had before each merge.
int ComboBonus(std::span<const int> mergedValues);

}  // namespace tessory
