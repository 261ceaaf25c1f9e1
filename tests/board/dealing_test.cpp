/*
 * Checks the rules of dealing directly on layouts, without launching the game: the steps of
 * difficulty, the compliments, the rows of a new game, later rows and the shapes that join blocks.
 * Random results are drawn hundreds of times and each is tested against limits. Fixed seeds make a
 * failure repeat.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "board/layouts.h"
#include "board/rules/dealer.h"
#include "board/rules/difficulty.h"
#include "board/rules/gravity.h"
#include "board/rules/shape_maker.h"
#include "engine/math/random.h"

namespace tessory {
namespace {

using testing::ElementsAre;

constexpr int kDeals = 500;
constexpr int kValueWeights[] = {10, 45, 45};
constexpr int kEvenWeights[] = {1, 1, 1};

// The rows for 9 and 10 and for 17 and 18 stand on either side of a step. Those for 25 and 35 tell
// the modes apart: Classic is at stage 3 by 25, Endless is still at 2 there.
TEST(Difficulty, RisesAtTenAndEighteen) {
  const struct {
    int highest, startFrom, rows, connection, classicStage, endlessStage;
  } cases[] = {{9, 5, 2, 0, 0, 0},   {10, 10, 3, 1, 1, 1}, {17, 10, 3, 1, 1, 1},
               {18, 18, 4, 3, 2, 2}, {25, 18, 4, 3, 3, 2}, {35, 18, 4, 3, 3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.highest);
    EXPECT_EQ(GetNearestStartFrom(c.highest), c.startFrom);
    EXPECT_EQ(GetInitRowCount(c.highest), c.rows);
    EXPECT_EQ(MaxConnection(c.highest), c.connection);
    EXPECT_EQ(CountdownStage(c.highest, 25, false), c.classicStage);
    EXPECT_EQ(CountdownStage(c.highest, 1'000'000, true), c.endlessStage);
  }
}

TEST(Compliments, ComeAtTheMilestonesOfEachMode) {
  std::vector<int> endless, goalBlocks;
  for (int n = 6; n <= 40; ++n) {
    if (IsComplimentDueInEndless(n, 0)) endless.push_back(n);
  }
  const int numbers[] = {10, 15, 20, 24, 25};
  for (int n = 1; n <= 11; ++n) {
    if (IsComplimentDueInClassic(25, 25, n, numbers)) goalBlocks.push_back(n);
  }
  // Every fifth number from 10, joined after 25 by 28, 33 and 38.
  EXPECT_THAT(endless, ElementsAre(10, 15, 20, 25, 28, 30, 33, 35, 38, 40));
  EXPECT_THAT(goalBlocks, ElementsAre(1, 5, 10));
  EXPECT_FALSE(IsComplimentDueInEndless(15, 2));
  // 24 is one short of the goal of 25 and stands in the list of numbers; 23 does not.
  EXPECT_TRUE(IsComplimentDueInClassic(24, 25, 0, numbers));
  EXPECT_FALSE(IsComplimentDueInClassic(23, 25, 0, numbers));
}

TEST(Dealer, ANewGameIsStillAndHoldsItsStartBlockOnce) {
  Random random(1);
  for (int start : {5, 10, 18}) {
    for (int deal = 0; deal < kDeals; ++deal) {
      const Layout layout = Dealer({.highestNumber = start}, random).InitBlockNewGame(start);
      const std::vector<Cell> cells = GetListBlockOrderByValue(layout);
      ASSERT_EQ(std::ssize(cells), GetInitRowCount(start) * kBoardCols);
      // The cells are ordered by rising value, so the last holds the start block. The one before
      // it is at least two lower, which proves the start block is there once: for 10, nothing else
      // exceeds 8.
      ASSERT_EQ(layout.values[cells.back()], start);
      ASSERT_LE(layout.values[cells.end()[-2]], start - 2);
      ASSERT_FALSE(IsNeedToShift(layout));
      // Only a bottom row drawn again, in a game without shapes, may meet its equal above.
      for (Cell cell : FindAllBlockCanMerge(layout)) {
        ASSERT_EQ(MaxConnection(start), 0);
        ASSERT_EQ(cell.row, kBottomRow - 1);
      }
    }
  }
}

TEST(Dealer, AFlatBottomRowIsDrawnAgainWithoutRegardToTheRowAbove) {
  // A flat first row is rare, so it takes far more deals than elsewhere to see one drawn again and
  // meeting its equal.
  constexpr int kManyDeals = 20'000;
  Random random(7);
  int meetings = 0;
  for (int deal = 0; deal < kManyDeals; ++deal) {
    const Layout layout = Dealer({.highestNumber = 5}, random).InitBlockNewGame(5);
    std::set<int> bottomValues;
    for (int col = 0; col < kBoardCols; ++col)
      bottomValues.insert(layout.values[{kBottomRow, col}]);
    // No flat row may remain, which holds for each deal and not just on average.
    ASSERT_GT(bottomValues.size(), 1u);
    // The row above was drawn apart from the first bottom row, so only the second meets it.
    meetings += !FindAllBlockCanMerge(layout).empty();
  }
  EXPECT_GT(meetings, 0);
}

TEST(Dealer, ANewRowDiffersFromTheRowAboveEvenUnderSixEqualBlocks) {
  Random random(2);
  // New values reach from the lowest to two below the highest. With 5 and six 3s above, only 1 and
  // 2 are left, and at most three of each fill the six columns exactly. A 0 above is an empty cell
  // and rules nothing out.
  const struct {
    int highest, lowest;
    std::vector<int> above;
    size_t fewestValues;
    int mostRepeats;
  } cases[] = {
      {5, 1, {1, 2, 3, 0, 3, 3}, 3, 3},  {5, 1, {3, 3, 3, 3, 3, 3}, 2, 3},
      {6, 1, {1, 1, 1, 1, 1, 1}, 2, 4},  {20, 1, {7, 2, 9, 1, 1, 4}, 3, 4},
      {40, 2, {2, 2, 2, 2, 2, 2}, 2, 4}, {40, 2, {9, 9, 9, 9, 9, 9}, 3, 4},
  };
  for (const auto& c : cases) {
    Dealer dealer({c.highest, c.lowest, kValueWeights}, random);
    for (int deal = 0; deal < kDeals; ++deal) {
      const RowValues row = dealer.GenerateListValue(Stack({c.above}));
      ASSERT_GE(std::set(row.begin(), row.end()).size(), c.fewestValues);
      for (int col = 0; col < kBoardCols; ++col) {
        ASSERT_NE(row[col], c.above[col]);
        ASSERT_THAT(row[col], testing::AllOf(testing::Ge(c.lowest), testing::Le(c.highest - 2)));
        ASSERT_LE(std::ranges::count(row, row[col]), c.mostRepeats);
      }
    }
  }
}

TEST(Dealer, ABlockLeftFarBehindGetsOnePartnerARow) {
  Random random(3);
  const Layout layout = Stack({{2, 30, 31, 32, 33, 40}});
  EXPECT_EQ(LowestNumber(layout, 34), 1);
  Dealer dealer({40, LowestNumber(layout, 40), kValueWeights}, random);
  for (int deal = 0; deal < kDeals; ++deal) {
    // Exactly one 2 in each row: the old block can still find its equal, but the board is not
    // flooded with low values.
    ASSERT_EQ(std::ranges::count(dealer.GenerateListValue(layout), 2), 1);
  }
}

TEST(Dealer, DrawsInProportionToTheWeights) {
  Random random(4);
  int drawn[3] = {};
  for (int i = 0; i < 10'000; ++i) ++drawn[DrawWeighted(std::vector{10, 0, 90}, random)];
  // A weight of 10 in 100 makes 1000 of 10,000 draws. The standard deviation is 30, so the margin
  // is four of them.
  EXPECT_NEAR(drawn[0], 1000, 120);
  EXPECT_EQ(drawn[1], 0);
  // With no weights to choose from, the answer is index 0.
  EXPECT_EQ(DrawWeighted({}, random), 0);
}

TEST(ShapeMaker, JoinsAFarBlockThroughTheOneBesideIt) {
  Random random(5);
  Layout layout = Stack({{5, 6, 3}, {1, 2, 3}});
  ShapeMaker maker(layout, {}, random);
  // The cells beside {8, 1} hold 1 and 3, and the one up to the right holds another 3. A piece may
  // not hold a value twice, so nothing is joined, not even the cells that would fit.
  EXPECT_FALSE(maker.Build({8, 1}, std::vector<Cell>{kLeft, kRight, {-1, 1}}));
  EXPECT_TRUE(layout.links.empty());
  // Up to the left is a 5, so 2, 1, 3 and 5 all differ. That cell does not touch {8, 1} and is
  // linked through {8, 0}.
  EXPECT_TRUE(maker.Build({8, 1}, std::vector<Cell>{kLeft, kRight, {-1, -1}}));
  EXPECT_THAT(layout.links,
              ElementsAre(Link{{8, 1}, {8, 0}}, Link{{8, 1}, {8, 2}}, Link{{8, 0}, {7, 0}}));
}

TEST(ShapeMaker, ShapesOfNewRowsAreSmallAndOfDifferentValues) {
  Random random(6);
  for (const auto& [level, sizes] : {std::pair{1, std::set<size_t>{1, 2}}, {3, {1, 2, 3, 4}}}) {
    std::set<size_t> seen;
    for (int deal = 0; deal < kDeals; ++deal) {
      Dealer dealer({18, 1, kValueWeights}, random);
      Layout layout = dealer.InitBlockNewGame(18);
      ShapeMaker maker(layout, {level, 0.5f, kEvenWeights, kEvenWeights}, random);
      maker.CreateStartingShapes(4);
      // Drawn before the blocks move up, while the bottom row is still the one that will lie above
      // it. The shapes come last, once the new values are in place.
      const RowValues row = dealer.GenerateListValue(layout);
      layout.Move(GetListBlockOrderByValue(layout), kUp);
      for (int col = 0; col < kBoardCols; ++col) layout.values[{kBottomRow, col}] = row[col];
      maker.CreateShapes();

      for (Link link : layout.links) ASSERT_TRUE(IsNeighbor2(link.first, link.second));
      for (Cell cell : GetListBlockOrderByValue(layout)) {
        std::set<int> values;
        for (Cell member : layout.PieceAt(cell)) values.insert(layout.values[member]);
        // As many different values as cells means that no piece holds two equal blocks.
        ASSERT_EQ(values.size(), layout.PieceAt(cell).size());
        seen.insert(values.size());
      }
    }
    // Equality works both ways: no piece is larger than its level allows, and each allowed size
    // does turn up.
    EXPECT_EQ(seen, sizes);
  }
}

}  // namespace
}  // namespace tessory
