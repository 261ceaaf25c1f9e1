#include <algorithm>

#include "board/block.h"
#include "board/board_fixture.h"
#include "board/dynamic_grid.h"
#include "engine/core/camera.h"
#include "engine/math/math.h"

namespace tessory {
namespace {

// A 9 is taken out from under a 3, which falls and merges twice: 3 + 3, then 4 + 4. A merge search
// that finds nothing ends the turn; what lands or falls after it makes a turn of its own, and what
// comes in time for a search joins the chain.
class TurnTest : public BoardTest {
 protected:
  int TimesPlayed(std::string_view sound) {
    return std::ranges::count(game.machine.audio.Streams(), sound,
                              &platform::RecordedAudio::Stream::name);
  }

  // A touch on a block saves the game once more than seven turns have ended since the last save.
  bool TouchSaves(Cell cell) {
    const std::string before = prefs().GetString(kSavedGameKey);
    game.Down(PixelOf(cell));
    const bool saves = prefs().GetString(kSavedGameKey) != before;
    game.Up();
    Settle();
    return saves;
  }

  void HoldAt(Cell cell, int frames) {
    for (int frame = 0; frame < frames; ++frame) game.Move(PixelOf(cell));
  }
};

struct LateDrop {
  int holdFrames;
  bool isInTime;
};

// The 9 is held high over the other 9 and let go. It lands in time for the chain's last search,
// which merges it, or after: then it merges in a turn of its own.
class LateDropTest : public TurnTest, public testing::WithParamInterface<LateDrop> {
 protected:
  void DropTheNine() {
    game.Down(PixelOf({6, 0}));
    game.Move(PixelOf({6, 1}));
    const PixelPoint from = PixelOf({6, 1}), to = PixelOf({2, 1});
    constexpr int kFrames = 19;
    for (int frame = 1; frame <= kFrames; ++frame) {
      const float part = static_cast<float>(frame) / kFrames;
      game.Move({Lerp(from.x, to.x, part), Lerp(from.y, to.y, part)});
    }
    HoldAt({2, 1}, GetParam().holdFrames);
    game.Up();
    Settle();
  }
};

TEST_P(LateDropTest, StartsATurnOfItsOwnOnceTheChainHasEnded) {
  const bool isOwnTurn = !GetParam().isInTime;
  // Beside the chain, pairs for six more turns of one merge each, made by dragging.
  Start(Stack({{3}, {9}, {3, 9, 5, 5, 5, 5}, {4, 1, 3, 3, 3, 3}}), 12);
  DropTheNine();
  EXPECT_EQ(Glance().score, isOwnTurn ? 4 + 5 + 10 : 4 + 5 + 10 + 29);
  EXPECT_EQ(TimesPlayed("combo"), isOwnTurn ? 0 : 1);
  EXPECT_EQ(Seen(), Stack({{0, 10, 5, 5, 5, 5}, {5, 1, 3, 3, 3, 3}}));

  // Two turns have ended, or one; six more bring the count to eight, or seven.
  const std::vector<std::vector<Cell>> merges = {
      {{7, 2}, {7, 3}}, {{7, 4}, {7, 5}}, {{7, 3}, {7, 4}, {7, 5}},
      {{8, 2}, {8, 3}}, {{8, 4}, {8, 5}}, {{8, 3}, {8, 4}, {8, 5}}};
  for (const std::vector<Cell>& merge : merges) {
    EXPECT_FALSE(TouchSaves(merge.front()));
    Move(merge);
  }
  EXPECT_EQ(Seen(), Stack({{0, 10, 0, 0, 0, 7}, {5, 1, 0, 0, 0, 5}}));
  EXPECT_EQ(TouchSaves({8, 0}), isOwnTurn);
}

INSTANTIATE_TEST_SUITE_P(Holds, LateDropTest,
                         testing::Values(LateDrop{0, true}, LateDrop{5, true}, LateDrop{12, false},
                                         LateDrop{13, false}, LateDrop{14, false},
                                         LateDrop{15, false}, LateDrop{16, false},
                                         LateDrop{18, false}, LateDrop{24, false}),
                         [](const auto& each) {
                           return fmt::format("Held{}Frames", each.param.holdFrames);
                         });

struct LateDrag {
  int holdFrames;
  bool isInTime;
};

// The 9 goes back under the 5 that came down after the 3, and holds it there while the 4s merge.
// Taken away again, it lets the 5 fall onto the 5 that the chain has made: in time for the chain's
// last search, or after it, in a turn of its own.
class LateDragTest : public TurnTest, public testing::WithParamInterface<LateDrag> {};

TEST_P(LateDragTest, FallsAfterTheChainHasEndedMakeATurnOfTheirOwn) {
  const bool isOwnTurn = !GetParam().isInTime;
  Start(Stack({{5}, {3}, {9}, {3, 9}, {4, 1, 6, 7, 2, 8}}), 12);
  game.Down(PixelOf({6, 0}));
  HoldAt({6, 1}, 8);
  HoldAt({6, 0}, 12 + GetParam().holdFrames);
  HoldAt({6, 1}, 60);
  EXPECT_EQ(Glance().score, isOwnTurn ? 4 + 5 + 6 : 4 + 5 + 6 + 21);
  EXPECT_EQ(TimesPlayed("combo"), isOwnTurn ? 0 : 1);
  EXPECT_EQ(Seen(), Holding(Stack({{0, 9}, {0, 9}, {6, 1, 6, 7, 2, 8}}), {{6, 1}}));
  game.Up();
  Settle();
}

INSTANTIATE_TEST_SUITE_P(Holds, LateDragTest,
                         testing::Values(LateDrag{10, true}, LateDrag{14, true},
                                         LateDrag{15, false}, LateDrag{16, false},
                                         LateDrag{20, false}),
                         [](const auto& each) {
                           return fmt::format("Held{}Frames", each.param.holdFrames);
                         });

// The 9 is let go under the 5 while the chain runs, leaning aside, so that it slides before it
// drops. Nothing comes down into it on the way, whenever the chain's falls start.
class LandingTest : public TurnTest, public testing::WithParamInterface<int> {};

TEST_P(LandingTest, NothingFallsIntoAPieceOnItsWayDown) {
  Start(Stack({{5}, {3}, {9}, {3, 9}, {4, 1, 6, 7, 2, 8}}), 12);
  game.Down(PixelOf({6, 0}));
  HoldAt({6, 1}, 8);
  HoldAt({6, 0}, GetParam());
  const float cell = DynamicGrid::CellDistance();
  const Vec2 aside = DynamicGrid::CellCenter({6, 0}) + Vec2(0.45f * cell, 0);
  for (int frame = 0; frame < 3; ++frame) game.Move(MainCamera().ToPixel(aside));
  const Node& nine = Board::I().BlockAt({6, 0})->node();
  const Node& five = Board::I().BlockAt({5, 0})->node();
  game.Up();
  for (int frame = 0; frame < 40; ++frame) {
    const Vec2 apart = (five.Position() - nine.Position()) / cell;
    if (std::abs(apart.x) < DynamicGrid::cellScale) {
      ASSERT_GE(apart.y, DynamicGrid::cellScale) << "frame " << frame;
    }
    game.Frame();
  }
  Settle();
}

INSTANTIATE_TEST_SUITE_P(LetGo, LandingTest, testing::Range(10, 40, 2),
                         [](const auto& each) { return fmt::format("After{}Frames", each.param); });

}  // namespace
}  // namespace tessory
