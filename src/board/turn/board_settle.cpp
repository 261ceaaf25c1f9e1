/*
 * Runs the turn that follows a change of the board. Settle repeats a wait, the falls and the merge
 * search until a search finds nothing and no piece is landing, then ends the turn. Grid and score
 * change at once, and the pictures catch up: MergeNeighbors does the bookkeeping of a merge, and
 * PlayMergeAnimation pays and removes the other block when the slide arrives.
 */
#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "board/dynamic_grid.h"
#include "board/effects/board_effects.h"
#include "board/effects/reward_flights.h"
#include "board/rules/difficulty.h"
#include "board/rules/gravity.h"
#include "board/turn/board_drag.h"
#include "board/turn/board_turn.h"
#include "board/turn/milestones.h"
#include "foundation/constant.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goals.h"
#include "session/game_manager.h"

namespace tessory {
namespace {

constexpr float kWaitForGoalBlock = 0.5f;
constexpr float kWaitAfterMerge = 0.22f;
constexpr float kWaitForEffects = 0.01f;
constexpr float kDelayPerPass = 0.04f;
// Higher blocks take longer over a row, so a column closes up from the bottom.
constexpr float kExtraTimeStep = 0.008f;

// Rows count downwards, so the extra shrinks by 0.016 s for each row nearer the bottom: it is
// kBottomRow * 0.008 s at row 0 and the same amount negative at kBottomRow.
float FallTime(int sourceRow) {
  return Constant::ONE_ROW_MOVE_TIME +
         static_cast<float>(kBottomRow - 2 * sourceRow) * kExtraTimeStep;
}

// The board as the settle sees it. A landing piece has its cells at once, but until it arrives it
// neither falls nor merges, and nothing falls into it or merges with it.
Layout SettlingLayout(const Board& board) {
  Layout layout = board.CurrentLayout();
  // Counts down from -1, so that three landing cells get -1, -2 and -3 and do not match one
  // another either.
  int equalsNothing = -1;
  for (Cell cell : board.drag().LandingCells()) {
    layout.values[cell] = equalsNothing--;
    layout.held.push_back(cell);
  }
  return layout;
}

}  // namespace

// While a settle runs, the new delay is ignored and the running routine picks up the change.
void BoardTurn::CheckCollapse(float delay) {
  board_.isPlayingAnim = true;
  if (!settling_.IsRunning()) settling_ = StartRoutine(Settle(delay));
}

Routine BoardTurn::Settle(float delay) {
  const auto hasLanded = [this] { return !board_.drag().IsLanding(); };
  for (bool isSettled = false; !isSettled;) {
    co_await RealSeconds(delay + (isDelayAfterGoalBlock ? kWaitForGoalBlock : 0));
    if (const float seconds = StartFalls(); seconds > 0) co_await Seconds(seconds);
    if (CheckAnyBlockCanMerge()) {
      delay = kWaitAfterMerge;
      continue;
    }
    co_await RealSeconds(kWaitForEffects);
    // A merge search that finds nothing ends the turn. A piece that lands after it, and what the
    // player has moved since, settle in a turn of their own; what follows a turn waits for them.
    if (!hasLanded()) CheckComboStreak();
    co_await Until(hasLanded);
    isSettled = IsSettled(board_.CurrentLayout());
    if (!isSettled) {
      // This turn ends without CallBackAfterEndCheckBoard, so its combo and its save step are
      // counted before the loop goes round.
      CheckComboStreak();
      ++stepSaveGame;
    }
    delay = 0;
  }
  // Cleared before the callback: this routine will not look at the board again, so a change made
  // from there on needs a new one.
  settling_ = {};
  CallBackAfterEndCheckBoard();
}

// Moves the blocks in the grid pass by pass, in step with the layout that RunFallPass advances, so
// that BlockAt(from) finds the right block in later passes. A block that falls in passes 0 and 1
// has its second move delayed by 0.04 s.
float BoardTurn::StartFalls() {
  Layout layout = SettlingLayout(board_);
  float passes = 0;
  for (; IsNeedToShift(layout); ++passes) {
    for (const Fall& fall : RunFallPass(layout)) {
      for (Cell from : fall.cells) {
        Block& block = *board_.BlockAt(from);
        board_.Take(block);
        board_.Put(block, from + kDown);
        block.MoveTo(from + kDown, FallTime(fall.sourceRow)).Delay(passes * kDelayPerPass);
      }
    }
  }
  return passes * Constant::ONE_ROW_MOVE_TIME;
}

bool BoardTurn::CheckAnyBlockCanMerge() {
  const Layout layout = SettlingLayout(board_);
  const std::vector<Cell> cells = FindAllBlockCanMerge(layout);
  for (Cell cell : cells) {
    // The drag has to end before the merge takes the held block out of its shape.
    if (layout.IsHeld(cell + kDown)) board_.drag().PutDraggingBlockOnBoard();
    // The block below may just have merged downwards itself.
    if (!board_.BlockAt(cell + kDown)) continue;
    Block& block = *board_.BlockAt(cell);
    Block& other = MergeNeighbors(block, cell + kDown);
    slides_.push_back({block, other, StartRoutine(SlideInto(block, other))});
  }
  board_.UpdateLowestNumber();
  return !cells.empty();
}

Routine BoardTurn::SlideInto(Handle<Block> block, Handle<Block> blockWillDestroy) {
  block->isMerging = true;
  // A fall may still be running, as blocks in the upper rows take longer than the time that
  // StartFalls allows for a row.
  block->StopMoving();
  co_await block->MoveTo(block->Position(), Constant::ONE_ROW_MOVE_TIME);
  EndSlide(*block, *blockWillDestroy);
}

void BoardTurn::EndSlide(Block& block, Block& blockWillDestroy) {
  std::erase_if(slides_, [&block](const Slide& slide) { return slide.block.Get() == &block; });
  block.isMerging = false;
  PlayMergeAnimation(block, blockWillDestroy);
}

// Takes the list out first, so that EndSlide does not erase from the list being walked. Each
// routine is stopped before its slide is paid, or it would pay a second time on arrival.
void BoardTurn::EndSlidesNow() {
  for (Slide& slide : std::exchange(slides_, {})) {
    slide.routine.Stop();
    if (!slide.block || !slide.block->isMerging || !slide.blockWillDestroy) continue;
    slide.block->StopMoving();
    slide.block->node().SetPosition(DynamicGrid::CellCenter(slide.block->Position()));
    EndSlide(*slide.block, *slide.blockWillDestroy);
  }
}

Block& BoardTurn::MergeNeighbors(Block& block, Cell target) {
  // Fetched before Put gives its cell to the moving block. From then on the other block waits off
  // the grid for PlayMergeAnimation to remove it.
  Block& other = *board_.BlockAt(target);
  board_.Take(block);
  board_.Put(block, target);
  block.DisconnectWithConnectedBlock();
  other.DisconnectWithConnectedBlock();
  block.OnStartAnimMerge();

  listMergedBlock_.push_back(block.Value());
  block.AddValue(/*updateUI=*/false);
  GameManager& game = GameManager::I();
  game.AddScore(block.Value());
  if (block.IsGoal()) {
    game.AddNumBlockMax();
    isDelayAfterGoalBlock |= !IsGoalBlockPraised(game.numBlockMax, GameData::IsEndless());
    // Kept on the block, as the counter may move on before the slide ends: of two goal blocks made
    // in one search, the first keeps 4 though numBlockMax is already 5.
    block.goalNumber = game.numBlockMax;
  }
  Milestones::OnValueMade(board_, block.Value());
  return other;
}

void BoardTurn::PlayMergeAnimation(Block& block, Block& blockWillDestroy) {
  GameManager::I().SaveGameAtFrameEnd();
  block.UpdateBlock();
  block.DoAnimMerge();
  if (block.IsGoal()) Milestones::SendGoalBlockAway(board_, block);
  Milestones::ReportHighestNumber(board_);
  if (GameData::IsFinishTutorial()) DailyGoals::I().AddProgress(GoalType::MERGE_BLOCK, 1);

  BoardEffects& effects = board_.effects();
  effects.PlaySoundMerge(/*isFirstOfTurn=*/listMergedBlock_.size() == 1);
  effects.SpawnEffect(DynamicGrid::CellCenter(block.Position()), block.Value());
  if (block.IsHighlighting() || blockWillDestroy.IsHighlighting()) {
    board_.ResetHintTime();
    board_.HighLightBlock(-1);
    block.SetHighlighting(false);
  }
  effects.rewards().PayOut(blockWillDestroy, block);
  blockWillDestroy.Despawn();
}

bool BoardTurn::IsMergeSliding() const {
  return std::ranges::any_of(board_.GetListBlocks(),
                             [](const Block* block) { return block->isMerging; });
}

}  // namespace tessory
