/*
 * Lets go of the held piece. EndDrag picks one routine: ReturnToCell for a piece that has not left
 * its cell, SnapBack for a tutorial drop that is not allowed, Drop otherwise. The grid gets the
 * final cells first and the tweens follow, so the rest of the board can reckon with the piece
 * before it arrives. Release comes before any turn code is called.
 */
#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "board/dynamic_grid.h"
#include "board/rules/drag_limits.h"
#include "board/rules/gravity.h"
#include "board/turn/board_drag.h"
#include "board/turn/board_turn.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "session/game_manager.h"
#include "session/tutorial/animated_curve_line.h"
#include "session/tutorial/perfect_arc_move.h"

namespace tessory {
namespace {

constexpr float kReturnTime = 0.04f;
constexpr float kSnapBackTime = 0.15f;
constexpr float kSlideTimePerColumn = 0.1f;
constexpr float kDropTimePerRow = 0.02f;
// The one step of the tutorial that is done by moving a block, without a merge.
constexpr int kMakeRoomStep = 2;
constexpr float kPauseAfterMakingRoom = 0.15f;

void ShowTutorialGuides() {
  if (GameData::IsFinishTutorial()) return;
  AnimatedCurveLine::FadeInLine();
  PerfectArcMove::FadeInHand();
}

}  // namespace

void BoardDrag::EndDrag() {
  board_.ResetHintTime();
  if (phase_ == Phase::ChoosingToRaise) return Reset();
  if (phase_ != Phase::Dragging) return;
  // Set before a routine starts, so that a second call while the piece is on its way returns
  // without starting another.
  phase_ = Phase::Landing;
  if (!hasLeftCell_) {
    StartRoutine(ReturnToCell());
    return;
  }
  // Holds off new rows until OnPieceLanded or the end of a settle clears it.
  board_.isPlayingAnim = true;
  if (GameData::IsFinishTutorial()) {
    StartRoutine(Drop());
    return;
  }
  const int step = GameManager::I().TutorialStep();
  StartRoutine(TutorialAllowsDrop(step, piece_.front()->Position().col)
                   ? Drop()
                   : SnapBack(TutorialHomeColumn(step)));
}

void BoardDrag::PutDraggingBlockOnBoard() {
  for (const Handle<Block>& block : piece_) {
    block->MoveTo(block->Position(), Constant::ONE_ROW_MOVE_TIME);
  }
  Release();
}

Routine BoardDrag::ReturnToCell() {
  Tween move;
  for (const Handle<Block>& block : piece_) move = block->MoveTo(block->Position(), kReturnTime);
  co_await move;
  // Released before the ad break and the row check, since both refuse while HasPiece is true.
  Release();
  ShowTutorialGuides();
  if (board_.turn().ShowAdBreakIfDue()) co_return;
  if (!board_.isProgressbarRunning) board_.CheckToPushNewRow();
}

Routine BoardDrag::SnapBack(int column) {
  const Handle<Block> block = piece_.front();
  // Taken off first, so that the block's own cell counts as free in the search up from the bottom
  // row. With two other blocks stacked in the column, home ends two cells above the bottom.
  board_.Take(*block);
  Cell home{kBottomRow, column};
  while (board_.BlockAt(home)) home = home + kUp;
  board_.Put(*block, home);
  co_await block->MoveTo(home, kSnapBackTime);
  Release();
  ShowTutorialGuides();
  board_.turn().OnPieceLanded();
}

Routine BoardDrag::Drop() {
  const Handle<Block> lead = piece_.front();
  const Layout layout = board_.CurrentLayout();
  const int rows = DropDistance(layout, layout.PieceAt(lead->Position()));
  // From here on lead->Position() is the landing cell, while the node is still drawn where the
  // finger left it.
  board_.Move(lead->GetListBlocksInShape(), {rows, 0});

  const float slide = DynamicGrid::CellCenter(lead->Position()).x - lead->node().Position().x;
  // Half a cell off centre gives a slide of 0.05 s. A fall of three rows takes 0.06 s, and one of
  // no rows still 0.02 s.
  const float slideTime = std::abs(slide) * kSlideTimePerColumn / DynamicGrid::CellDistance();
  const float dropTime = static_cast<float>(std::max(1, rows)) * kDropTimePerRow;
  Tween fall;
  for (const Handle<Block>& block : piece_) {
    fall = block->SlideAndDrop(slideTime, dropTime);
  }
  co_await fall;

  const Block* below = board_.BlockAt(lead->Position() + kDown);
  const bool willMerge = below && below->Value() == lead->Value();
  if (rows > 0 && !willMerge) {
    for (const Handle<Block>& block : piece_) block->DoAnimLand();
  }
  const bool madeRoom =
      !GameData::IsFinishTutorial() && GameManager::I().TutorialStep() == kMakeRoomStep;
  if (willMerge || madeRoom) AdvanceTutorial();
  if (madeRoom) co_await RealSeconds(kPauseAfterMakingRoom);
  Release();
  board_.turn().OnPieceLanded();
}

}  // namespace tessory
