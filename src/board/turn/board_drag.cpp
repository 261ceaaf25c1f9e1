/*
 * Turns pointer events into moves of the piece that the player holds. A press picks up a whole
 * shape, or marks one block while a booster is being used; each drag event then leans the piece
 * within its cell, moves it to another cell or merges it. The board's cells change only when the
 * lead block, the front of piece_, is drawn into another cell. A merge ends the drag at once, even
 * with the finger still down. phase_ decides what piece_ means, so the two have to change
 * together.
 */
#include "board/turn/board_drag.h"

#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "board/board_sorting.h"
#include "board/dynamic_grid.h"
#include "board/effects/board_effects.h"
#include "board/rules/block_helper.h"
#include "board/rules/drag_limits.h"
#include "board/rules/gravity.h"
#include "board/turn/board_turn.h"
#include "engine/core/device.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/record/game_data.h"
#include "screens/state_manager.h"
#include "services/analytics/game_event_log.h"
#include "session/game_manager.h"
#include "session/tutorial/animated_curve_line.h"
#include "session/tutorial/perfect_arc_move.h"

namespace tessory {
namespace {

constexpr int kTurnsBetweenSaves = 7;
// A far finger pulls the piece this far in a frame, so that it never jumps over a cell.
constexpr float kLongestStep = 0.5f;
constexpr float kSettleAfterFirstStep = 0.1f;
constexpr float kSettleAfterLongerDrag = 0.22f;
constexpr int kLastTutorialMove = 5;

// For a distance of 2 and a step of 0.5 it goes a quarter of the way. A distance of 0 returns the
// target at once and is never divided by.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
  const float distance = Distance(current, target);
  return distance <= maxDelta ? target : Lerp(current, target, maxDelta / distance);
}

Vec2 CalculateLimitWhenDragToBorder(Vec2 touch) {
  // Rows count downwards but y grows upwards, so the bottom left cell gives the low corner.
  const Vec2 low = DynamicGrid::CellCenter({kBottomRow, 0}) - kLeanDistance;
  const Vec2 high = DynamicGrid::CellCenter({0, kBoardCols - 1}) + kLeanDistance;
  return {Clamp(touch.x, low.x, high.x), Clamp(touch.y, low.y, high.y)};
}

bool IsChoosingBlockToRaise() {
  const GameManager& game = GameManager::I();
  return game.state() == State::UseBooster && game.usingBooster == BoosterType::IncreaseNumber;
}

bool IsInterrupted() {
  return GameManager::I().state() == State::NewBlockAppear ||
         GameData::Flags().isRunningEffectGameover;
}

}  // namespace

void BoardDrag::OnPointerDown(Vec2 touch) {
  if (!board_.IsStill() || IsInterrupted()) return;
  // Only makes sense on a still board: a block on its way would be seen outside its cell and be
  // reported wrongly.
  ReportInconsistencies();
  touchWorldPos_ = touch;
  board_.effects().SpawnTapEffect(touch);
  Block* block = BlockUnder(touch);
  if (!block) return;

  BoardTurn& turn = board_.turn();
  // The count has to exceed 7, so the first press at 8 or more saves, before the new turn begins.
  if (turn.stepSaveGame > kTurnsBetweenSaves) {
    turn.stepSaveGame = 0;
    PostEvent(EventID::OnSaveGame);
  }
  turn.Begin();
  if (!IsChoosingBlockToRaise()) {
    if (MayTake(*block)) PickUp(*block);
  } else if (block->SortingOrder().layer != layer::Block) {
    // Takes just the pressed block, not its shape. The value is raised on release, so the player
    // can still change their mind.
    piece_ = {block};
    phase_ = Phase::ChoosingToRaise;
  }
}

Block* BoardDrag::BlockUnder(Vec2 touch) const {
  const Cell cell = DynamicGrid::CellAt(touch);
  const Rect area = Rect::Around(DynamicGrid::CellCenter(cell), Vec2(DynamicGrid::CellDistance()));
  // The touch must also lie in the area around the centre of that cell, or else it hits no block.
  return area.Contains(touch) ? board_.BlockAt(cell) : nullptr;
}

void BoardDrag::ReportInconsistencies() const {
  const std::vector<Block*> blocks = board_.GetListBlocks();
  const auto isOffItsCell = [](const Block* block) {
    return DynamicGrid::CellAt(block->node().Position()) != block->Position();
  };
  if (std::ranges::any_of(blocks, isOffItsCell)) GameEventLog::LogWrongPositionBlock();
  if (std::ssize(blocks) < board_.CountActiveBlocks()) GameEventLog::LogUndefinedBlocks();
}

// Outside endless mode, a block that has reached the goal value stays where it is. During the
// tutorial, only the block that the current step allows can be taken.
bool BoardDrag::MayTake(const Block& block) const {
  if (!GameData::IsEndless() && block.Value() == Block::kClassicGoal) return false;
  return GameData::IsFinishTutorial() ||
         TutorialAllowsPick(GameManager::I().TutorialStep(), block.Position());
}

void BoardDrag::PickUp(Block& block) {
  phase_ = Phase::Dragging;
  hasLeftCell_ = false;
  for (Block* member : block.GetListBlocksInShape()) {
    piece_.emplace_back(member);
    member->StopMoving();
    member->OnBeginDrag();
  }
  board_.effects().SpawnTrailEffect(block);
  // Needs piece_ to be filled, because both calls measure from its front block.
  SetPositionOnDrag(NextPosition());
  GameManager::I().longRestHandler.OnDrag();
  board_.StopHintTime();

  if (!GameData::IsFinishTutorial()) {
    AnimatedCurveLine::FadeOutLine();
    PerfectArcMove::FadeOutHand();
    return;
  }
  if (board_.timeCounter > 0) board_.ResumeProgressbar();
  StateManager& screens = StateManager::I();
  if (screens.CanShowAdBreak() && !board_.IsReachTop() && screens.CanShowInter()) {
    board_.prepareToShowAdBreak = true;
  }
}

void BoardDrag::OnPointerDragging(Vec2 touch) {
  // Stored before the phase is tested, since CheckUseBooster later needs the last touch even
  // though nothing is dragged.
  touchWorldPos_ = touch;
  if (phase_ != Phase::Dragging || IsInterrupted()) return;

  const Vec2 position = NextPosition();
  const Cell step = DynamicGrid::CellAt(position) - piece_.front()->Position();
  // Still in the same cell, so only the picture moves and the board is left alone.
  if (step == Cell()) return SetPositionOnDrag(position);

  const Layout& layout = ReachableLayout();
  // The order matters: first whether the step is possible at all, then whether it merges. Only a
  // step that does neither fail nor merge may move the piece into the cells.
  if (!CheckNeighbor(layout, step, board_.isPlayingAnim)) return;
  if (CanMerge(layout, step)) return MergeBigBlock(step);

  hasLeftCell_ = true;
  board_.Move(piece_.front()->GetListBlocksInShape(), step);
  // The limits were worked out around the old cell. The lead block now has a new one, so they are
  // applied again.
  SetPositionOnDrag(LimitedToNeighbors(position));
  // The piece may have been holding up others, or may now stand next to something that can merge.
  if (!IsSettled(board_.CurrentLayout())) board_.CheckCollapse(0);
}

void BoardDrag::OnPointerEndDrag() {
  if (phase_ == Phase::ChoosingToRaise) return CheckUseBooster();
  if (phase_ == Phase::Dragging) EndDrag();
}

void BoardDrag::CheckUseBooster() {
  // Fetched before Reset, which empties piece_.
  Block& pressed = *piece_.front();
  Reset();
  // Releasing anywhere but on the pressed block cancels the choice.
  if (IsChoosingBlockToRaise() && BlockUnder(touchWorldPos_) == &pressed) {
    board_.RaiseValue(pressed);
  }
}

Piece BoardDrag::HeldCells() const {
  Piece cells;
  if (phase_ != Phase::Dragging) return cells;
  for (const Handle<Block>& block : piece_) cells.push_back(block->Position());
  return cells;
}

Piece BoardDrag::LandingCells() const {
  Piece cells;
  if (phase_ != Phase::Landing) return cells;
  for (const Handle<Block>& block : piece_) cells.push_back(block->Position());
  for (const Handle<Block>& block : piece_) {
    // A landing block may still be drawn above the cell that it belongs to. If its cell is in row
    // 6 and it is seen in row 4, then rows 4 and 3 are added as well, unless a block is there.
    const Cell seen = DynamicGrid::CellAt(block->node().Position());
    for (const Cell cell : {seen, seen + kUp}) {
      if (IsValidPosition(cell) && !board_.BlockAt(cell) && !Contains(cells, cell)) {
        cells.push_back(cell);
      }
    }
  }
  return cells;
}

// Refills one shared layout and returns a reference to it, so the next call overwrites what an
// earlier caller still holds. The links are not filled in.
const Layout& BoardDrag::ReachableLayout() const {
  constexpr int kEqualsNothing = -1;
  for (const Cell cell : kCellsFromTop) {
    const Block* block = board_.BlockAt(cell);
    const int value = block ? block->Value() : Layout::kEmpty;
    // A merging block still fills its cell but must not attract the piece, so it gets a value that
    // is neither empty nor equal to a real one.
    reachable_.values[cell] = block && block->isMerging ? kEqualsNothing : value;
  }
  reachable_.held.clear();
  for (const Handle<Block>& block : piece_) reachable_.held.push_back(block->Position());
  return reachable_;
}

Vec2 BoardDrag::LimitedToNeighbors(Vec2 wanted) const {
  const Vec2 center = DynamicGrid::CellCenter(piece_.front()->Position());
  return center + CalculateLimit(ReachableLayout(), wanted - center, board_.isPlayingAnim);
}

Vec2 BoardDrag::NextPosition() const {
  const Block& lead = *piece_.front();
  const Vec2 touch = CalculateLimitWhenDragToBorder(touchWorldPos_);
  const Vec2 target = LimitedToNeighbors(touch);
  // Close to the finger the piece follows directly; further away it catches up by at most half a
  // unit a call.
  const bool isNear = BlockHelper::IsNeighbor(DynamicGrid::CellAt(touch), lead.Position());
  return isNear ? target : MoveTowards(lead.node().Position(), target, kLongestStep);
}

void BoardDrag::SetPositionOnDrag(Vec2 position) {
  // The lead block's lean is applied to every block, which keeps the shape rigid on its way.
  const Vec2 lean = position - DynamicGrid::CellCenter(piece_.front()->Position());
  for (const Handle<Block>& block : piece_) {
    block->node().SetPosition(DynamicGrid::CellCenter(block->Position()) + lean);
  }
}

void BoardDrag::MergeBigBlock(Cell step) {
  std::vector<Block*> blocks = piece_.front()->GetListBlocksInShape();
  // The leading edge goes first, making room for the blocks behind it.
  std::ranges::stable_sort(blocks, std::greater(), [step](const Block* block) {
    const Cell cell = block->Position();
    // For a step to the right, columns 3 and 4 give the keys 3 and 4, and the greater one goes
    // first. For a step to the left they become -3 and -4, so column 3 leads.
    return std::pair(cell.row * step.row, cell.col * step.col);
  });
  // Empties piece_, which is why the blocks were copied first.
  Release();

  BoardTurn& turn = board_.turn();
  ++turn.stepSaveGame;
  for (Block* block : blocks) {
    const Cell target = block->Position() + step;
    block->node().SetPosition(DynamicGrid::CellCenter(target));
    // Blocks of one shape can fare differently: those that meet a block merge into it, the others
    // just move along by one cell.
    if (board_.BlockAt(target)) {
      turn.PlayMergeAnimation(*block, turn.MergeNeighbors(*block, target));
    } else {
      board_.Move({block}, step);
    }
  }
  board_.UpdateLowestNumber();
  AdvanceTutorial();

  // While an animation is playing, neither the end of the turn nor a collapse is started from
  // here.
  if (board_.isPlayingAnim) return;
  if (IsSettled(board_.CurrentLayout())) return turn.CallBackAfterDragNMerge();
  // hasLeftCell_ is still valid after Release, as only the next PickUp clears it. A merge straight
  // from the starting cell waits 0.1, one after a longer way 0.22.
  turn.CheckCollapse(hasLeftCell_ ? kSettleAfterLongerDrag : kSettleAfterFirstStep);
}

void BoardDrag::AdvanceTutorial() {
  if (GameData::IsFinishTutorial()) return;
  GameManager& game = GameManager::I();
  game.SetTutorialStep(game.TutorialStep() + 1);
  // The shield comes on once the step reaches 6.
  if (game.TutorialStep() > kLastTutorialMove) StateManager::I().EnableShield();
}

void BoardDrag::Release() {
  // The blocks have to be told before the list is cleared, as nothing refers to them here
  // afterwards.
  for (const Handle<Block>& block : piece_) block->OnEndDrag();
  board_.effects().DespawnTrailEffect();
  piece_.clear();
  phase_ = Phase::Idle;
  // Remembers the press that is still going on, if there is one, for IsInHand.
  pressAtLanding_ = PressUnderWay();
}

bool BoardDrag::IsInHand() const {
  const int64_t press = PressUnderWay();
  // After a merge the finger may still be down. That same press goes on counting as in hand until
  // it ends; a negative number means that there is no press.
  return HasPiece() || (press >= 0 && press == pressAtLanding_);
}

void BoardDrag::Reset() {
  StopAllRoutines();
  // The block that is being chosen stays above the booster's overlay.
  if (phase_ == Phase::ChoosingToRaise) piece_.clear();
  // With piece_ already emptied, the chosen block gets no OnEndDrag, but the phase still returns
  // to idle.
  Release();
}

}  // namespace tessory
