/*
 * Plays whole turns on a running board through presses, drags and waits, then compares what the
 * board shows with an expected layout. Start deals the board, Hold leaves a block under the
 * finger, and Move and Settle let the turn finish first. Many boards carry a spare equal pair,
 * such as two 8s, because a board without one gets a new row at once, which would lift every
 * block.
 */
#include "board/block.h"
#include "board/board_fixture.h"
#include "board/dynamic_grid.h"
#include "board/rules/block_helper.h"
#include "board/rules/drag_limits.h"
#include "engine/core/camera.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

using Play = BoardTest;

int BlockCount() { return static_cast<int>(Board::I().GetListBlocks().size()); }

TEST_F(Play, AHeldBlockFollowsInTheSameFrameAndOnlyLeansOnItsNeighbours) {
  Start(Stack({{0, 1, 2, 2}}));
  const Node& block = Board::I().BlockAt({8, 1})->node();
  const Vec2 home = block.Position();
  game.Down(PixelOf({8, 1}));
  game.Move(MainCamera().ToPixel(home + Vec2(-0.3f, 0.4f)));
  EXPECT_LT(Distance(block.Position(), home + Vec2(-0.3f, 0.4f)), 0.01f);

  // The 2 at (8,2) differs from the held 1, so however long the pull towards column 5 lasts, the
  // block stays within the lean.
  for (int i = 0; i < 20; ++i) game.Move(PixelOf({8, 5}));
  EXPECT_NEAR(block.Position().x, home.x + kLeanDistance, 0.001f);
  game.Up();
  Settle();
  EXPECT_EQ(Seen(), Stack({{0, 1, 2, 2}}));
}

TEST_F(Play, ADroppedBlockStartsAChainThatScoresACombo) {
  Start(Stack({{2}, {3}, {4, 2, 8, 8}}));
  // The path goes up to row 3 before crossing, clear of the pile. The 2 then lands on the 2, the
  // resulting 3 on the 3 and the 4 on the 4, which scores 3, 4 and 5 plus the bonus.
  game.Drag({{8, 1}, {3, 1}, {3, 0}});
  ASSERT_TRUE(game.WaitUntil([&] { return game.State().Shows("Combo 3\n+17"); }, 3));
  EXPECT_EQ(Seen(), Stack({{5, 0, 8, 8}}));
  EXPECT_EQ(Glance().score, 3 + 4 + 5 + 17);
}

TEST_F(Play, BlocksFallWhileTheOneUnderThemIsHeld) {
  Start(Stack({{7}, {3}, {1, 0, 0, 0, 7}}));
  Hold({8, 0}, {8, 1}, 40);
  EXPECT_EQ(Seen(), Holding(Stack({{7}, {3, 1, 0, 0, 7}}), {{8, 1}}));
}

// Taking the 2 out from under the 1 lets the linked pair sink, and its 2 meets the held one at
// (7,1). They become a 3 that leaves the finger and falls to row 8, while the 1, now loose, drops
// onto the 8.
TEST_F(Play, AnEqualBlockThatComesDownOnTheHeldOneEndsTheDrag) {
  Start(Stack({{1, 2}, {2}, {8, 0, 0, 8}}, {{{6, 0}, {6, 1}}}));
  Hold({7, 0}, {7, 1}, 60);
  EXPECT_EQ(Seen(), Stack({{1}, {8, 3, 0, 8}}));
}

// The first drop stops at row 7 because the 5 in column 3 carries the 3, leaving the 1 over a gap.
// Pushing the 3 into its equal uses it up, and the link goes with it.
TEST_F(Play, AShapeMovesAsOneAndComesApartWhereItMerges) {
  Start(Stack({{1, 3}, {2, 6, 0, 0, 3, 7}, {7, 8, 0, 5, 8, 9}}, {{{6, 0}, {6, 1}}}));
  Move({{6, 0}, {6, 2}});
  EXPECT_EQ(Seen(), Stack({{2, 6, 1, 3, 3, 7}, {7, 8, 0, 5, 8, 9}}, {{{7, 2}, {7, 3}}}));
  Move({{7, 2}, {7, 3}});
  EXPECT_EQ(Seen(), Stack({{2, 6, 0, 1, 4, 7}, {7, 8, 0, 5, 8, 9}}));
}

TEST_F(Play, AShapeLosesOneBlockOrComesApartAltogether) {
  Start(Stack({{1}, {2, 3, 4, 4}}, {{{8, 1}, {8, 0}}, {{8, 0}, {7, 0}}, {{8, 1}, {8, 2}}}));
  const Board& board = Board::I();
  EXPECT_EQ(board.BlockAt({7, 0})->GetListBlocksInBottom().back(), board.BlockAt({7, 0}));
  EXPECT_EQ(BlockHelper::GetNeighbor(Seen(), {8, 2}, /*hasConnection=*/false), (Piece{{8, 3}}));
  // Cutting one block loose removes its single connector of three. The recursive call then follows
  // the rest of the shape and also removes the link between (8,1) and (8,2), which does not touch
  // (8,0).
  board.BlockAt({7, 0})->DisconnectAllBlocks(/*recursive=*/false);
  EXPECT_EQ(Seen().links.size(), 2u);
  board.BlockAt({8, 0})->DisconnectAllBlocks(/*recursive=*/true);
  EXPECT_TRUE(Seen().links.empty());
}

TEST_F(Play, ARowComesAtZeroButWaitsForTheHeldBlock) {
  Start(Stack({{1, 0, 0, 5, 0, 5}}));
  Hold({8, 0}, {6, 1});
  // Longer than the 15 seconds between rows, so the row is due but held back.
  game.Wait(16);
  EXPECT_EQ(BlockCount(), 3);
  EXPECT_EQ(Glance().countdown, 0);
  game.Up();
  game.Wait(1);
  EXPECT_EQ(BlockCount(), 9);
  // The 1 fell to row 8 in column 1 and was lifted one row by the six new blocks.
  EXPECT_EQ((Seen().values[{7, 1}]), 1);
  EXPECT_GT(Glance().countdown, 14);
}

// An ask made while the game is already free checks from the next frame on: inside its own start,
// a refusal of what it leads to would start it again.
TEST_F(Play, ARowAskedForOnAFreeGameIsCheckedOnceFromTheNextFrame) {
  Start(Stack({{1, 0, 0, 5, 0, 5}}));
  ASSERT_EQ(Glance().session, "Playing");
  Board& board = Board::I();
  // Stopped at 0 with its row owed, as the freeze leaves it.
  board.PauseProgressbar();
  board.SetTimeBoosterFreeze();
  board.AskAgainForRowWhenFree();
  board.AskAgainForRowWhenFree();
  EXPECT_EQ(Glance().countdown, 0) << "checked inside its own start";
  EXPECT_FALSE(board.isPushingRow);
  game.Wait(1);
  // Two asks bring one row: 3 blocks and 6 more, not 15.
  EXPECT_EQ(BlockCount(), 9);
  EXPECT_GT(Glance().countdown, 14);
}

TEST_F(Play, ARowComesAtOnceWhenNoTwoBlocksAreEqual) {
  Start(Stack({{1, 1, 5}}));
  game.Drag({{8, 0}, {8, 1}});
  game.Wait(1);
  EXPECT_EQ(BlockCount(), 8);
}

TEST_F(Play, AHintShowsAfterFourIdleSecondsUntilTheNextPress) {
  Start(Stack({{1, 2, 3, 2}}));
  const auto isLit = [](int col) { return Board::I().BlockAt({8, col})->IsHighlighting(); };
  // A press and release without a drag, from which the idle time is measured.
  Move({{8, 0}});
  game.Wait(3.5);
  EXPECT_FALSE(isLit(1));
  game.Wait(0.5);
  EXPECT_TRUE(isLit(1) && isLit(3) && !isLit(2));
  game.Down(PixelOf({8, 0}));
  EXPECT_FALSE(isLit(1));
}

TEST_F(Play, MergedCoinsAreCreditedAtOnce) {
  GameProgressSnapshot saved = GameWith(Stack({{1, 1, 5, 5}}));
  saved.blocks[{8, 0}].rewards.coin = saved.blocks[{8, 1}].rewards.coin = true;
  Start(saved);
  const int coins = Glance().coins;
  game.Drag({{8, 0}, {8, 1}});
  EXPECT_EQ(Glance().coins, coins + 2);
  EXPECT_FALSE(Board::I().BlockAt({8, 1})->Rewards().coin);
}

TEST_F(Play, TheFirstGoalBlockIsPraisedAndTheNextFliesStraightToItsHolder) {
  Start(Stack({{24, 24, 24, 24, 3, 3}}), 24);
  game.Drag({{8, 0}, {8, 1}});
  ASSERT_TRUE(WaitForScreen("Compliment", 3));
  EXPECT_EQ(GameData::GetHighestNumberByMode(Mode::Endless), 18);
  ReachBoard();

  game.Drag({{8, 2}, {8, 3}});
  game.Wait(2);
  EXPECT_EQ(Glance().screen, "Game");
  EXPECT_EQ(GameManager::I().numBlockMax, 2);
  // Only the two 3s count: both goal blocks have left the board.
  EXPECT_EQ(Board::I().CountActiveBlocks(), 2);
}

TEST_F(Play, ARowWithoutRoomEndsTheGameAndAContinueClearsTheSmallestBlocks) {
  // Column 0 is filled up to row 0, so no row can be pushed in.
  Start(Stack({{9}, {1}, {8}, {2}, {7}, {3}, {6}, {4}, {5, 9}}));
  ASSERT_TRUE(WaitForScreen("Continue"));
  EXPECT_EQ(prefs().GetString(kSavedGameKey), "");
  ReachBoard();
  game.Wait(1);
  EXPECT_EQ(GameManager::I().ContinueCount, 1);
  EXPECT_EQ(Board::I().CountActiveBlocks(), BlockCount());
  // Ten blocks less the four smallest leave six, and a new row adds another six. A cleared block
  // still listed would break this and the count above.
  EXPECT_EQ(BlockCount() % kBoardCols, 0);
  EXPECT_NE(prefs().GetString(kSavedGameKey), "");
}

}  // namespace
}  // namespace tessory
