/*
 * Sets up a game's numbers and fills the board. Init empties the old board, has the dealer and the
 * shape maker work out a Layout, and then builds real blocks and connectors from it; CreateShapes
 * adds shapes to a board in play in the same way. The highest number drives the countdown
 * interval, the longest shape and the deal, so it has to be set before Init.
 */
#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "board/connector_manager.h"
#include "board/rules/difficulty.h"
#include "board/rules/shape_maker.h"
#include "board/turn/board_drag.h"
#include "board/turn/board_turn.h"
#include "board/turn/milestones.h"
#include "engine/math/random.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/record/game_data.h"
#include "rewards/goals/daily_goals.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {
namespace {

// Until the game is at its hardest, most larger shapes only extend a shape above.
float GetGenerateNewShapeRate() {
  const bool isNewcomer =
      GameData::GetHighestNumber() < Constant::Live().HIGHEST_NUMBER_CAN_REACH ||
      GameData::GetPlayCount() <= 1;
  return isNewcomer ? 0.4f : 0.5f;
}

}  // namespace

void Board::SetHighestNumber(int value) {
  highestNumber_ = std::min(value, Constant::Live().HIGHEST_NUMBER_CAN_REACH);
  // Reads highestNumber_, so it has to follow the assignment above.
  if (!CheatManager::Flags().isCheatingMap) UpdateTimePushRow();
  GameData::SetHighestNumber(highestNumber_);
  maxConnectionInBlock_ = MaxConnection(value);
  if (!GameData::IsEndless()) return;
  for (auto key : {DailyGoalKeys::REACH_TO_NUMBER_IN_ENDLESS_MODE_BEGINNER,
                   DailyGoalKeys::REACH_TO_NUMBER_IN_ENDLESS_MODE}) {
    DailyGoals::I().AddProgressReachXBlock(key, highestNumber_);
  }
  StateGame::I().UpdateUIBlockMax(highestNumber_);
}

void Board::SetValueHighestNumber(int start) {
  startFrom_ = GetNearestStartFrom(start);
  SetHighestNumber(start);
}

void Board::UpdateTimePushRow() {
  Constant::LiveEntries& live = Constant::Live();
  const bool endless = GameData::IsEndless();
  const auto& intervals = endless ? live.TIME_PUSH_ROW_ENDLESS_LIST : live.TIME_PUSH_ROW_LIST;
  // Written into the shared live constants, where later resets of the countdown read it.
  live.TIME_PUSH_ROW =
      intervals[CountdownStage(highestNumber_, live.HIGHEST_NUMBER_CAN_REACH, endless)];
  currentTimePushRow = live.TIME_PUSH_ROW;
}

void Board::UpdateLowestNumber() { lowestNumber_ = LowestNumber(CurrentLayout(), highestNumber_); }

void Board::Init() {
  DeSpawnBoard();
  isProgressbarRunning = false;
  // The dealer below reads this, and a lowest number left from the last game would shape the new
  // deal.
  lowestNumber_ = 1;
  // The start point may be left over from a game that began higher than this one.
  startFrom_ = std::min(startFrom_, GetNearestStartFrom(highestNumber_));

  Layout layout = NewDealer().InitBlockNewGame(startFrom_);
  ShapeMaker(layout, CurrentShapeRules(), Rng())
      .CreateStartingShapes(GetInitRowCount(highestNumber_));
  for (Cell cell : kCellsFromBottom) {
    if (layout.HasBlock(cell)) CreateBlock(cell, layout.values[cell]);
  }
  // Comes after the blocks, as AddConnectors dereferences the block at both ends of a link.
  AddConnectors(layout, 0);

  // Turned off only here, so the starting blocks above still play their appearance if the flag was
  // set on entry.
  GameData::Flags().canPlayAnimScale = false;
  isInitialized = true;
  timeCounter = Constant::Live().TIME_PUSH_ROW;
  UpdateActiveStateBoosterRemoveAllConnectors();
  CheckActiveStateButtonPushNewRow();
}

// Stopped routines do not reach their last lines, so the flags they would have cleared are reset
// by hand. PushAfterEffects, for one, may be cut off before it clears isPushingRow, and
// RandomNewRow would then turn away each later row.
void Board::StopPlay() {
  StopAllRoutines();
  drag_->Reset();
  turn_->Reset();
  isPlayingAnim = isPushingRow = false;
  prepareToShowCompliment = prepareToShowAdBreak = false;
  praiseDue = Praise::None;
  praiseAnnouncesEndless = false;
  GameData::Flags().isRunningEffectGameover = false;
  StateManager::I().ReleaseShield();
}

void Board::DeSpawnBoard() {
  StopPlay();
  ClearBoard();
}

void Board::ClearBoard() {
  ConnectorManager::I().DespawnAll();
  if (CountActiveBlocks() > 0) GPoolManager::I().DespawnAll(blockTemplate_);
  blocks_ = {};
  // A key or a tag kept for the saved game belonged to the blocks that have gone.
  keptKey_.isKept = keptTag_.isKept = false;
  Milestones::WithdrawCompliment();
}

void Board::InitAllBlock() {
  constexpr int kLargestShown = 41;
  DeSpawnBoard();
  for (int value = 1; value <= kLargestShown; ++value) {
    // Value 1 takes the first cell from the bottom and value 41 the forty-first.
    CreateBlock(kCellsFromBottom[value - 1], value);
  }
}

void Board::UpdateActiveStateBoosterRemoveAllConnectors() {
  StateGame::I().SetActiveBoosterRemoveAllConnectors();
}

Block& Board::CreateBlock(Cell cell, int value, BlockRewards rewards) {
  Block& block = GPoolManager::I().Spawn<Block>(blockTemplate_);
  block.node().SetParent(*transformBlockHolder);
  block.Init(cell, value, rewards);
  Put(block, cell);
  if (GameData::Flags().canPlayAnimScale) {
    block.SetBlockTransparent();
    block.DoAnimShowBlock(0);
  }
  return block;
}

// The block is not Put on the grid and is placed by position alone. It comes from the same pool
// template as the board's blocks, so a DespawnAll in ClearBoard covers it too.
Block& Board::SpawnGoalBlock(Vec2 position) {
  Block& block = GPoolManager::I().Spawn<Block>(blockTemplate_);
  block.node().SetParent(*transformBlockHolder);
  block.Init({}, Constant::Live().HIGHEST_NUMBER_CAN_REACH);
  block.node().SetPosition(position);
  return block;
}

Dealer Board::NewDealer() const {
  return Dealer({highestNumber_, lowestNumber_, Constant::DIFFERENT_VALUE_RATIO}, Rng());
}

ShapeRules Board::CurrentShapeRules() const {
  if (GameManager::I().numBlockMax >= Constant::NUM_BLOCK_MAX_BEGIN_HARD) {
    return {maxConnectionInBlock_, 1, Constant::Live().BLOCK_RANDOM_RATIO_AFTER_5Z,
            Constant::BLOCK2_RANDOM_DIRECTION_RATIO2};
  }
  return {maxConnectionInBlock_, GetGenerateNewShapeRate(),
          Constant::Live().BLOCK_RANDOM_RATIO_PRE_5Z, Constant::BLOCK2_RANDOM_DIRECTION_RATIO1};
}

void Board::CreateShapes() {
  Layout layout = CurrentLayout();
  // If the board has 5 links, the shape maker's new ones start at index 5. Only those get
  // connectors, since the first 5 already have theirs.
  const size_t firstNewLink = layout.links.size();
  ShapeMaker(layout, CurrentShapeRules(), Rng()).CreateShapes();
  AddConnectors(layout, firstNewLink);
}

void Board::AddConnectors(const Layout& layout, size_t firstNewLink) {
  for (const Link& link : std::span(layout.links).subspan(firstNewLink)) {
    ConnectorManager::I().AddConnector(*BlockAt(link.first), *BlockAt(link.second));
  }
}

}  // namespace tessory
