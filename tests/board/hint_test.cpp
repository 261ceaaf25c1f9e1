/*
 * Checks which equal blocks count as connected and which pair the hint picks, both on plain
 * layouts.
 */
#include <gtest/gtest.h>

#include "board/layouts.h"
#include "board/rules/hint_helper.h"
#include "board/rules/tilvane_helper.h"

namespace tessory {
namespace {

// Over a wall, the path climbs from (8,0) to row 6, crosses and comes down, which is two bends.
// Under a roof, the only way round runs through row 8, below both ends, so it is refused.
TEST(HintPath, BendsTwiceAtMostAndNeverDipsBelowBothEnds) {
  const struct {
    const char* what;
    Layout layout;
    Cell from, to;
    bool connects;
  } cases[] = {
      {"straight", Stack({{7, 0, 0, 0, 0, 7}}), {8, 0}, {8, 5}, true},
      {"over a wall", Stack({{0, 2}, {7, 1, 7}}), {8, 0}, {8, 2}, true},
      {"round the side", Stack({{7}, {1}, {7}}), {6, 0}, {8, 0}, true},
      {"under a roof", Stack({{1, 2, 3}, {7, 4, 7}, {}}), {7, 0}, {7, 2}, false},
      {"three bends", Stack({{0, 0, 2, 3}, {7, 1, 0, 0}, {1, 2, 7, 4}}), {7, 0}, {8, 2}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TilvaneHelper::Check2Points(c.layout, c.from, c.to), c.connects) << c.what;
    EXPECT_EQ(TilvaneHelper::Check2Points(c.layout, c.to, c.from), c.connects) << c.what;
  }
}

TEST(Hint, SuggestsTheEasiestPair) {
  // Neither row repeats a value, so each can cover or underlie another without adding a pair.
  // Where a case reuses 16 or 11, that pair reaches the top row and beats the pair lower down.
  const std::vector<int> lid{11, 12, 13, 14, 15, 16}, floor{21, 22, 23, 24, 25, 26};
  const struct {
    const char* what;
    Layout layout;
    std::optional<Link> hint;
  } cases[] = {
      {"the nearest", Stack({{1, 2, 3, 2, 5, 1}}), Link{{8, 1}, {8, 3}}},
      {"the first of a tie", Stack({{1, 2, 1, 4, 5, 4}}), Link{{8, 0}, {8, 2}}},
      {"side by side below", Stack({lid, {1, 2, 3, 4, 5, 5}}), Link{{8, 4}, {8, 5}}},
      {"in a buried row", Stack({lid, {1, 2, 3, 1, 5, 6}, floor}), Link{{7, 0}, {7, 3}}},
      {"a top block first", Stack({lid, {1, 2, 1, 4, 16, 6}, floor}), Link{{6, 5}, {7, 4}}},
      {"far apart", Stack({lid, {1, 2, 3, 4, 5, 6}, {6, 7, 8, 9, 10, 11}}), Link{{8, 5}, {6, 0}}},
      {"no pair", Stack({lid, floor}), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(HintHelper::FindHintBlocks(c.layout), c.hint) << c.what;
}

}  // namespace
}  // namespace tessory
