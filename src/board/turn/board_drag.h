#pragma once

#include <vector>

#include "board/rules/layout.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace tessory {

class Block;
class Board;

// Turns touches into moves. The held piece never leaves the grid: it moves from cell to cell with
// the finger, and has its landing cells from the moment it is let go.
class BoardDrag final : public Component {
 public:
  explicit BoardDrag(Board& board) : board_(board) {}

  void OnPointerDown(Vec2 touch);
  void OnPointerDragging(Vec2 touch);
  void OnPointerEndDrag();
  void EndDrag();
  // Ends the drag where the piece is, as a block of its value has fallen onto it.
  void PutDraggingBlockOnBoard();
  void Reset();

  // From the press until the piece has landed.
  bool HasPiece() const { return phase_ != Phase::Idle; }
  // Also for the press under way if it began before the piece had landed, so that its click is
  // refused like the press.
  bool IsInHand() const;
  bool IsLanding() const { return phase_ == Phase::Landing; }
  // Empty unless the piece follows the finger.
  Piece HeldCells() const;
  // Empty unless the piece is landing: the cells that it takes, and the free ones that it still
  // covers on its way there.
  Piece LandingCells() const;

 private:
  enum class Phase { Idle, ChoosingToRaise, Dragging, Landing };

  // ---- Pressing (board_drag.cpp).
  Block* BlockUnder(Vec2 touch) const;
  void ReportInconsistencies() const;
  bool MayTake(const Block& block) const;
  void PickUp(Block& block);
  void CheckUseBooster();
  void Release();

  // ---- Following the finger.
  // The values and the held cells, without the connectors.
  const Layout& ReachableLayout() const;
  Vec2 LimitedToNeighbors(Vec2 wanted) const;
  Vec2 NextPosition() const;
  void SetPositionOnDrag(Vec2 position);
  void MergeBigBlock(Cell step);
  void AdvanceTutorial();

  // ---- Letting go (board_drop.cpp).
  Routine ReturnToCell();
  Routine SnapBack(int column);
  Routine Drop();

  Board& board_;
  Phase phase_ = Phase::Idle;
  // The pressed block, then the others of its shape.
  std::vector<Handle<Block>> piece_;
  Vec2 touchWorldPos_{0, 0};
  bool hasLeftCell_ = false;
  // The press that was under way as the last piece landed.
  int64_t pressAtLanding_ = -1;
  // Filled anew in every frame of a drag, and kept so that those frames allocate nothing.
  mutable Layout reachable_;
};

}  // namespace tessory
