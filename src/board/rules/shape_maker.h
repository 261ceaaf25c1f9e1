#pragma once

#include <span>

#include "board/rules/layout.h"

namespace tessory {

class Random;

// What the game so far means for new shapes.
struct ShapeRules {
  // 0 for no shapes, 1 for pairs only, more for larger shapes too.
  int maxConnectionInBlock = 0;
  // The chance that a larger shape is built afresh, not by adding to the shape above.
  float newShapeRate = 1;
  // Of shapes of 2, 3 and 4 blocks on a new row.
  std::span<const int> sizeWeights;
  // Of a pair's second block being to the left, above, to the right.
  std::span<const int> pairDirectionWeights;
};

// Joins freshly dealt blocks into shapes, by adding to the layout's links. The numbers of shapes
// are aims: where no shape fits, there are fewer.
class ShapeMaker {
 public:
  // Where a shape's other blocks stand from the chosen one. Each touches one before it.
  using Offsets = std::span<const Cell>;

  ShapeMaker(Layout& layout, const ShapeRules& rules, Random& random)
      : layout_(layout), rules_(rules), random_(random) {}

  void CreateStartingShapes(int startingRows);
  // Up to two, on the bottom row.
  void CreateShapes();

  // Both are false, and change nothing, unless the blocks are loose and differ in value.
  bool Build(Cell block, Offsets offsets);
  bool ExtendShapeAbove(Cell block, int size);

 private:
  void CreateMixedShapes();
  bool CreateShape(Cell block, int size);
  bool CreateShape2(Cell block, Offsets offsets);
  bool CreateShape3(Cell block, Offsets offsets);
  bool CreateShape4(Cell block, Offsets offsets);
  int GetNumBlockHasConnectionOnBottomRow() const;
  bool IsBottomRowCrowded() const;

  Layout& layout_;
  ShapeRules rules_;
  Random& random_;
  // The size of the shape just made for the same row, which keeps the next one narrow.
  int lastCreatedShape_ = -1;
};

}  // namespace tessory
