/*
 * Raises one block's value and then winds down the booster that asked for it. RaiseValue does the
 * immediate work with the shield on and leaves the rest to a routine. That routine pauses, lowers
 * the overlay and the block layers, clears the booster state and only then takes the shield off.
 */
#include "board/block.h"
#include "board/board.h"
#include "board/board_sorting.h"
#include "board/connector_manager.h"
#include "board/effects/board_effects.h"
#include "board/turn/milestones.h"
#include "foundation/core/event_dispatcher.h"
#include "screens/state_manager.h"
#include "session/game_manager.h"
#include "session/game_screen/state_game.h"

namespace tessory {

void Board::RaiseValue(Block& block) {
  StateManager::I().EnableShield();
  block.AddValue(true);
  effects_->PlaySoundMerge(/*isFirstOfTurn=*/false);
  block.DoAnimMerge2();
  effects_->SpawnEffect(block.node().Position(), block.Value(), sorting::kBoosterEffect);
  // With highestNumber_ at 9, a block that now shows 9 skips this and one that shows 10 enters it.
  if (block.Value() > highestNumber_) {
    Milestones::OnValueMade(*this, block.Value());
    Milestones::ReportHighestNumber(*this);
  }
  PostEvent(EventID::OnSaveGame);
  StartRoutine(EndRaiseValue());
}

Routine Board::EndRaiseValue() {
  co_await Seconds(0.5f);
  // Awaited, so the layers are back and the collapse check has been called before the booster
  // state is cleared.
  co_await LowerBoosterOverlay();
  EndBoosterUse();
  StateManager::I().DisableShield();
}

Routine Board::LowerBoosterOverlay() {
  StateGame::I().SetActiveBoosterOverlay(false, false);
  co_await Seconds(0.2f);
  // Forced, so blocks that fail CanBeRaised go back to the normal layer as well.
  SetAllBlockLayer(sorting::kBlock, true);
  ConnectorManager::I().SetSortingOrder(sorting::kConnector, true);
  CheckCollapse(0.1f);
}

void Board::EndBoosterUse() {
  // A screen that came in meanwhile keeps its own state.
  if (GameManager::I().state() == State::UseBooster) {
    PostEvent(EventID::OnStateChanged, State::Playing);
  }
  GameManager::I().usingBooster = BoosterType::None;
  GameManager::I().isUsingBooster = false;
  StateGame::I().UpdateActiveStateBoosterItems();
}

void Board::SetAllBlockLayer(Sorting sorting, bool force) {
  for (Block* block : GetListBlocks()) {
    if (force || block->CanBeRaised()) block->SetSortingOrder(sorting);
  }
}

void Board::SetAllBlockLayerForBigBlock(Sorting sorting, bool force) {
  for (Block* block : GetListBlocks()) {
    if (force || block->HasConnection()) block->SetSortingOrder(sorting);
  }
}

}  // namespace tessory
