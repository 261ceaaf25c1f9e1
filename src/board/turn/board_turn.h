#pragma once

#include <vector>

#include "engine/core/component.h"
#include "foundation/cell.h"

namespace tessory {

class Block;
class Board;

// What follows a change of the board: blocks fall and merge until it is still, and the turn ends.
// Only one settle routine runs at a time, and it takes in whatever changes meanwhile: what lands or
// moves after the merge search that ended a turn, as the next turn.
class BoardTurn final : public Component {
 public:
  explicit BoardTurn(Board& board) : board_(board) {}

  void Begin() { listMergedBlock_.clear(); }
  void Reset();

  void CheckCollapse(float delay);
  // After a dropped piece has landed.
  void OnPieceLanded();
  // After a merge on drag that left nothing to settle.
  void CallBackAfterDragNMerge();

  // Moves the block into the cell of an equal one, which it returns, and scores the merge. Both
  // leave their shapes.
  Block& MergeNeighbors(Block& block, Cell target);
  // Shows that merge and pays out what the two carried, and has the game saved as paid.
  void PlayMergeAnimation(Block& block, Block& blockWillDestroy);
  // A merged block is on its way into the cell of the one that it took, which has paid nothing yet.
  bool IsMergeSliding() const;
  // Each slide arrives and pays, so that the game can be saved whole at once.
  void EndSlidesNow();

  void CheckToPushNewRow();
  // A screen that interrupted the turn has gone, and its check for a row is still to come.
  bool IsPushCheckPending() const { return pendingPushCheck_.IsRunning(); }
  // Opens the ad break if one is due and the game is in front.
  bool ShowAdBreakIfDue();
  void ShowCompliment();

  // A goal block is leaving for its holder, which the next fall waits for.
  bool isDelayAfterGoalBlock = false;
  // Turns and merges on drag since the game was last saved by a touch.
  int stepSaveGame = 0;

 private:
  Routine Settle(float delay);
  // Returns how long the falls take.
  float StartFalls();
  bool CheckAnyBlockCanMerge();
  Routine SlideInto(Handle<Block> block, Handle<Block> blockWillDestroy);
  void EndSlide(Block& block, Block& blockWillDestroy);

  void CallBackAfterEndCheckBoard();
  void CheckComboStreak();
  // A continuation for the screen that interrupts the turn.
  Action CheckToPushNewRowSoon();

  Board& board_;
  RoutineHandle settling_;
  RoutineHandle pendingPushCheck_;
  // The value of each block merged in this turn, before its merge.
  std::vector<int> listMergedBlock_;
  struct Slide {
    Handle<Block> block;
    Handle<Block> blockWillDestroy;
    RoutineHandle routine;
  };
  std::vector<Slide> slides_;
};

}  // namespace tessory
