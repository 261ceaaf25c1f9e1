#pragma once

#include <optional>
#include <vector>

#include "board/rules/layout.h"

namespace tessory {

// Chooses two equal blocks to suggest, by a cascade of searches from the easiest move down.
class HintHelper {
 public:
  using Pair = Link;

  static std::optional<Pair> FindHintBlocks(const Layout& layout);

 private:
  using Pairs = std::vector<Pair>;

  explicit HintHelper(const Layout& layout);

  // Each lists pairs of equal blocks, the better hint first.
  Pairs NearestTopPairs() const;
  Pairs SideBySidePairs() const;
  Pairs ScanRows(int endRow) const;
  Pairs ScanColumns(int endRow) const;
  Pairs ScanNeighbors(int endRow) const;
  Pairs PairsByHeight() const;

  Pairs EqualPairsOf(const std::vector<Cell>& cells) const;
  void AddIfEqual(Pairs& pairs, Cell first, Cell second) const;
  // A block with a free cell above or beside it.
  bool IsTopBlock(Cell cell) const;

  const Layout& layout_;
  int firstRow_;
};

}  // namespace tessory
