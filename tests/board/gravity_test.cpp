/*
 * Checks the board rules on plain layouts, with no game running. Stack rests its rows on the
 * bottom row, 8, so a list of two rows fills rows 7 and 8, and cells read as row, then column.
 * Links join blocks into shapes that fall, hang and merge as one piece, and Holding marks the
 * piece under the finger, which the rules treat apart.
 */
#include "board/rules/gravity.h"

#include <gmock/gmock.h>

#include "board/layouts.h"
#include "board/rules/drag_limits.h"

namespace tessory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Gravity, EachPieceSinksOneRowAPass) {
  const Link upright{{6, 0}, {5, 0}}, arm{{5, 0}, {5, 1}};
  Layout layout = Stack({{4}, {2, 3}, {1}, {}, {}}, {upright, arm});

  // Four blocks move but the result is 2: the three linked blocks are one piece, and the loose 4
  // above them is the other.
  EXPECT_EQ(RunFallPass(layout).size(), 2u);
  EXPECT_EQ(layout, Stack({{4}, {2, 3}, {1}, {}}, {{{7, 0}, {6, 0}}, {{6, 0}, {6, 1}}}));
  RunFallPass(layout);
  EXPECT_TRUE(IsSettled(layout));
}

// The 2 at (7,1) has nothing under it, yet its link to the 1 standing on the 3 keeps it up;
// without the link it must fall. In the last layout the held 2 hovers over an empty row and still
// carries the 1 above it.
TEST(Gravity, AShapeHangsByOneBlockAndNothingFallsIntoTheHeldPiece) {
  EXPECT_FALSE(IsNeedToShift(Stack({{1, 2}, {3}}, {{{7, 0}, {7, 1}}})));
  EXPECT_TRUE(IsNeedToShift(Stack({{1, 2}, {3}})));
  EXPECT_FALSE(IsNeedToShift(Holding(Stack({{1}, {2}, {}}), {{7, 0}})));
}

// Column 0 leaves room for four rows, but the 5 at (7,1) stops the other block at row 6, so the
// shape drops from 4 to 6.
TEST(Gravity, AShapeDropsUntilAnyOfItsBlocksLands) {
  const Layout layout = Stack({{1, 2}, {}, {}, {0, 5}, {0, 6}}, {{{4, 0}, {4, 1}}});
  EXPECT_EQ(DropDistance(layout, layout.PieceAt({4, 0})), 2);
}

// The cell returned is the upper one of each equal pair. Equal blocks side by side do not count.
TEST(MergeSearch, GoesFromTheBottomUp) {
  EXPECT_THAT(FindAllBlockCanMerge(Stack({{2}, {2}, {3}, {3}})),
              ElementsAre(Cell{7, 0}, Cell{5, 0}));
  EXPECT_THAT(FindAllBlockCanMerge(Stack({{3, 3}})), IsEmpty());
}

// In turn: both blocks meet equals; one does while the other hangs over a gap; the 2 rests on a 3,
// which blocks the whole shape; the 3 belongs to the shape and stands on the floor, which blocks
// it too.
TEST(MergeSearch, AShapeMergesOnlyWhenNothingElseCarriesIt) {
  const Link pair{{7, 0}, {7, 1}};
  EXPECT_EQ(FindAllBlockCanMerge(Stack({{1, 2}, {1, 2}}, {pair})).size(), 2u);
  EXPECT_THAT(FindAllBlockCanMerge(Stack({{1, 2}, {1}}, {pair})), ElementsAre(Cell{7, 0}));
  EXPECT_THAT(FindAllBlockCanMerge(Stack({{1, 2}, {1, 3}}, {pair})), IsEmpty());
  EXPECT_THAT(FindAllBlockCanMerge(Stack({{1, 2}, {1, 3}}, {pair, {{7, 1}, {8, 1}}})), IsEmpty());
}

TEST(MergeSearch, ABlockMergesIntoTheHeldOneButTheHeldOneWaits) {
  const Layout column = Stack({{4}, {4}});
  EXPECT_THAT(FindAllBlockCanMerge(Holding(column, {{8, 0}})), ElementsAre(Cell{7, 0}));
  EXPECT_THAT(FindAllBlockCanMerge(Holding(column, {{7, 0}})), IsEmpty());
}

TEST(Combo, PaysFromTheThirdMerge) {
  EXPECT_EQ(ComboBonus(std::vector{3, 4}), 0);
  EXPECT_EQ(ComboBonus(std::vector{2, 3, 4}), 17);
  EXPECT_EQ(ComboBonus(std::vector{1, 1, 2, 3}), 19);
}

TEST(Layout, FindsTheSurfaceOfThePile) {
  EXPECT_EQ(GetHighestRowIdx({}), 8);
  EXPECT_EQ(GetLowestRowIdx({}), 8);
  const Layout layout = Stack({{1}, {1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}});
  EXPECT_EQ(GetHighestRowIdx(layout), 6);
  EXPECT_EQ(GetLowestRowIdx(layout), 7);
}

// The refusals are, in order, a link that exists already in the other direction, cells that do not
// touch, an empty cell, and a fifth block for a shape of four.
TEST(Layout, RefusesConnectorsThatMakeNoShape) {
  const Layout layout = Stack({{1, 2, 3, 4, 5}}, {{{8, 0}, {8, 1}}, {{8, 2}, {8, 3}}});
  EXPECT_TRUE(layout.CanJoin({{8, 1}, {8, 2}}));
  EXPECT_FALSE(layout.CanJoin({{8, 1}, {8, 0}}));
  EXPECT_FALSE(layout.CanJoin({{8, 0}, {8, 4}}));
  EXPECT_FALSE(layout.CanJoin({{8, 4}, {8, 5}}));
  Layout four = layout;
  four.links.push_back({{8, 1}, {8, 2}});
  EXPECT_FALSE(four.CanJoin({{8, 3}, {8, 4}}));
}

// Two fifths are rounded down: 9 blocks give 3, 10 give 4 and 2 give none. Of the three 3s, the
// two in row 8 go before the one in row 7.
TEST(Continue, ClearsTheSmallestTwoFifthsLowerRowsFirst) {
  EXPECT_THAT(CellsClearedByContinue(Stack({{3, 9, 1}, {9, 8, 7, 3, 3, 6}})),
              ElementsAre(Cell{7, 2}, Cell{8, 3}, Cell{8, 4}));
  EXPECT_EQ(CellsClearedByContinue(Stack({{1, 2, 3, 4}, {2, 3, 4, 5, 6, 7}})).size(), 4u);
  EXPECT_THAT(CellsClearedByContinue(Stack({{1, 2}})), IsEmpty());
}

TEST(DragLimits, APieceOnlyLeansTowardsWhatBlocksIt) {
  constexpr float kLean = kLeanDistance;
  const struct {
    const char* what;
    Layout layout;
    // Here y grows upwards, against the row numbers, so {0, -1} pulls a block from row 7 towards
    // row 8.
    Vec2 pull, allowed;
    bool isBoardMoving = false;
  } cases[] = {
      {"walled in", Holding(Stack({{2}, {1, 3}}), {{8, 0}}), {1, 1}, {kLean, kLean}},
      {"the board's edge", Holding(Stack({{1}}), {{8, 0}}), {-1, -1}, {-kLean, -kLean}},
      {"an equal block", Holding(Stack({{1, 1}}), {{8, 0}}), {1, 0.1f}, {1, 0.1f}},
      {"a corner, flat", Holding(Stack({{0, 2}, {1}}), {{8, 0}}), {1, 0.8f}, {1, kLean}},
      {"a corner, tied", Holding(Stack({{0, 2}, {1}}), {{8, 0}}), {1, 1}, {kLean, 1}},
      {"still below", Holding(Stack({{1}, {1}}), {{7, 0}}), {0, -1}, {0, -1}},
      {"moving below", Holding(Stack({{1}, {1}}), {{7, 0}}), {0, -1}, {0, -kLean}, true},
      {"half a shape", Holding(Stack({{2}, {1, 3}}), {{7, 0}, {8, 0}}), {1, 0}, {kLean, 0}},
  };
  // At a corner the longer side of the pull wins and the other is cut to the lean; on a tie the
  // vertical one wins. An equal block below is open only while the board stands still.
  for (const auto& c : cases) {
    EXPECT_TRUE(CalculateLimit(c.layout, c.pull, c.isBoardMoving) == c.allowed) << c.what;
  }
}

}  // namespace
}  // namespace tessory
