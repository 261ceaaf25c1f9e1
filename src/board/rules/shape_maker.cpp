/*
 * Links dealt blocks into shapes at random. The public Create methods choose a block and a size,
 * CreateShape turns the size into a template or an extension, and Build or ExtendShapeAbove checks
 * the blocks and adds the links. A failed attempt adds nothing, so the callers simply try again,
 * up to a limit. While a mixed row is made, lastCreatedShape_ carries the previous size over and
 * narrows what the next shape may be.
 */
#include "board/rules/shape_maker.h"

#include <algorithm>
#include <array>

#include "board/rules/dealer.h"
#include "engine/math/random.h"
#include "foundation/constant.h"

namespace tessory {
namespace {

using Constant::BLOCK2, Constant::BLOCK3, Constant::BLOCK3_2, Constant::BLOCK4;

constexpr std::array kUprightPair{kUp};

constexpr int kTries = 100;
constexpr int kTriesPerMixedShape = 20;
constexpr int kStartingShapes = 5;
constexpr int kShapesPerRow = 2;
constexpr int kPair = 2;

}  // namespace

void ShapeMaker::CreateStartingShapes(int startingRows) {
  if (rules_.maxConnectionInBlock < 1) return;
  const bool pairsOnly = rules_.maxConnectionInBlock == 1;
  int wanted = kStartingShapes + (pairsOnly ? random_.Range(0, 2) : 0);
  // The limit ends the search on a board where too few shapes fit.
  for (int i = 0; i < kTries && wanted > 0; ++i) {
    const Cell block{kBottomRow - random_.Range(0, startingRows), random_.Range(0, kBoardCols)};
    if (CreateShape(block, pairsOnly ? kPair : random_.Range(kPair, 4))) --wanted;
  }
}

void ShapeMaker::CreateShapes() {
  if (rules_.maxConnectionInBlock < 1) return;
  if (rules_.maxConnectionInBlock > 1) return CreateMixedShapes();
  for (int i = 0, made = 0; i < kTries && made < kShapesPerRow; ++i) {
    if (CreateShape({kBottomRow, random_.Range(0, kBoardCols)}, kPair)) ++made;
  }
}

void ShapeMaker::CreateMixedShapes() {
  std::array<int, kBoardCols> columns{0, 1, 2, 3, 4, 5};
  int made = 0;
  // Each success resets the count, so the loop gives up after 21 failures in a row.
  for (int turn = 0, tries = 0; made < kShapesPerRow && tries <= kTriesPerMixedShape; ++turn) {
    // A new shuffle comes only after every column has had its turn, so no column is repeated
    // within a round.
    if (turn % kBoardCols == 0) random_.Shuffle(columns);
    const int size = kPair + DrawWeighted(rules_.sizeWeights, random_);
    ++tries;
    if (!CreateShape({kBottomRow, columns[turn % kBoardCols]}, size)) continue;
    // This is the size that was drawn, not always the one built: after a pair, a drawn 4 yields
    // only an upright pair but is still remembered as 4.
    lastCreatedShape_ = size;
    tries = 0;
    ++made;
  }
  // The next row must start without a previous shape, or its first one would be narrowed too.
  lastCreatedShape_ = -1;
}

bool ShapeMaker::CreateShape(Cell block, int size) {
  if (layout_.IsInShape(block)) return false;
  const auto tryTemplateOf = [&](Constant::Shapes templates, auto create) {
    const Offsets offsets = random_.Pick(std::span(templates));
    for (size_t i = 0; i < templates.size(); ++i) {
      // Drawn anew in each round, so a single call may try both to build and to extend.
      const bool createNew = random_.Value() <= rules_.newShapeRate;
      if (createNew ? (this->*create)(block, offsets) : ExtendShapeAbove(block, size)) return true;
    }
    return false;
  };
  switch (size) {
    case kPair: {
      const size_t direction = DrawWeighted(rules_.pairDirectionWeights, random_);
      // A direction beyond the templates is a failed try, whereas an unknown size below counts as
      // made and uses up one of the row's shapes.
      return direction < BLOCK2.size() && CreateShape2(block, BLOCK2.begin()[direction]);
    }
    case 3: return tryTemplateOf(BLOCK3, &ShapeMaker::CreateShape3);
    case 4: return tryTemplateOf(BLOCK4, &ShapeMaker::CreateShape4);
    // Remote weights may list one size more than there is; it stands for "no shape".
    default: return true;
  }
}

bool ShapeMaker::CreateShape2(Cell block, Offsets offsets) {
  // An upright pair takes up only one more cell of the bottom row.
  if (lastCreatedShape_ == 4 && GetNumBlockHasConnectionOnBottomRow() == 4) offsets = kUprightPair;
  return Build(block, offsets);
}

bool ShapeMaker::CreateShape3(Cell block, Offsets offsets) {
  if (lastCreatedShape_ == 4 && IsBottomRowCrowded()) return false;
  if (lastCreatedShape_ > kPair) offsets = random_.Pick(std::span(BLOCK3_2));
  return Build(block, offsets);
}

// Only the first shape of a row gets the full template. After a pair it becomes an upright pair;
// after a larger one it is refused on a crowded row, or else takes a template from BLOCK3_2 or
// BLOCK2.
bool ShapeMaker::CreateShape4(Cell block, Offsets offsets) {
  if (lastCreatedShape_ == kPair) return Build(block, kUprightPair);
  if (lastCreatedShape_ < kPair) return Build(block, offsets);
  if (IsBottomRowCrowded()) return false;
  return random_.Value() > 0.5f ? Build(block, random_.Pick(std::span(BLOCK3_2)))
                                : Build(block, random_.Pick(std::span(BLOCK2)));
}

bool ShapeMaker::Build(Cell block, Offsets offsets) {
  Piece shape{block};
  // The links are gathered here and added only after every offset has passed, so that a failure
  // halfway leaves no partial shape.
  std::vector<Link> links;
  for (Cell offset : offsets) {
    const Cell cell = block + offset;
    if (!layout_.HasBlock(cell) || layout_.IsInShape(cell)) return false;
    const auto isEqual = [&](Cell other) { return layout_.values[other] == layout_.values[cell]; };
    // Looks only among the cells accepted so far, so the order of the offsets matters: each must
    // touch the chosen block or an earlier one.
    const auto joint = std::ranges::find_if(shape, [&](Cell to) { return IsNeighbor2(to, cell); });
    if (joint == shape.end() || std::ranges::any_of(shape, isEqual)) return false;
    links.push_back({*joint, cell});
    shape.push_back(cell);
  }
  layout_.links.insert(layout_.links.end(), links.begin(), links.end());
  return true;
}

bool ShapeMaker::ExtendShapeAbove(Cell block, int size) {
  const Cell above = block + kUp;
  if (!layout_.HasBlock(above)) return false;
  const Piece shape = layout_.PieceAt(above);
  const auto isEqual = [&](Cell cell) { return layout_.values[cell] == layout_.values[block]; };
  // The shape above must be exactly one short: size 3 needs a pair there, size 4 a shape of three.
  // A block of the same value in it also rules the extension out.
  if (std::ssize(shape) != size - 1 || std::ranges::any_of(shape, isEqual)) return false;
  layout_.links.push_back({above, block});
  return true;
}

int ShapeMaker::GetNumBlockHasConnectionOnBottomRow() const {
  int count = 0;
  for (int col = 0; col < kBoardCols; ++col) count += layout_.IsInShape({kBottomRow, col});
  return count;
}

bool ShapeMaker::IsBottomRowCrowded() const {
  // With six columns, the row is crowded from four joined blocks on.
  return GetNumBlockHasConnectionOnBottomRow() > kBoardCols / 2;
}

}  // namespace tessory
