/*
 * Keeps the list of connectors that hold neighbouring blocks together and turns it into links and
 * shapes for other code. Connectors are spawned from a template through the pool, and every path
 * that shortens the list also has the board refresh its remove-connectors booster. The saw booster
 * runs as a routine: it cuts, saves, lowers the overlay and then gives the touch panel back.
 */
#include "board/connector_manager.h"

#include <algorithm>

#include "board/block.h"
#include "board/board.h"
#include "board/pieces/connector.h"
#include "engine/gfx/image.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/record/game_progress_snapshot.h"
#include "session/game_screen/state_game.h"

namespace tessory {

ConnectorManager::ConnectorManager() : connectorTemplate_(Connector::MakeTemplate()) {}

void ConnectorManager::AddConnector(Block& first, Block& second) {
  if (!IsNeighbor2(first.Position(), second.Position())) return;
  Connector& connector = GPoolManager::I().Spawn<Connector>(connectorTemplate_);
  connector.node().SetParent(*Board::I().transformBlockHolder);
  connector.Init(first, second);
  connectors_.emplace_back(connector);
}

void ConnectorManager::RemoveConnector(const Block& block) {
  // The predicate runs once for each connector, so despawning inside it returns each one to the
  // pool exactly once.
  const size_t removed = std::erase_if(connectors_, [&block](const Handle<Connector>& connector) {
    if (!connector->Joins(block)) return false;
    GPoolManager::I().Despawn(&connector->node());
    return true;
  });
  if (removed > 0) Board::I().UpdateActiveStateBoosterRemoveAllConnectors();
}

void ConnectorManager::DespawnAll() {
  // The routine goes first, or it could wake after the clearing to post a save and end the
  // booster.
  sawing_.Stop();
  isCutPaid_ = false;
  GPoolManager& pool = GPoolManager::I();
  // The pool is asked instead of connectors_, because CutAllConnectors empties that list while its
  // connectors still have their destroy animation to play.
  for (const Handle<Node>& copy : pool.GetAllActiveBlock(connectorTemplate_)) {
    pool.Despawn(copy.Get());
  }
  connectors_.clear();
  Board::I().UpdateActiveStateBoosterRemoveAllConnectors();
}

void ConnectorManager::Restore(const GameProgressSnapshot& game) {
  const Board& board = Board::I();
  for (const Link& link : game.connectors) {
    // This test has to precede the line below, which dereferences both blocks.
    if (!board.CurrentLayout().CanJoin(link)) continue;
    AddConnector(*board.BlockAt(link.first), *board.BlockAt(link.second));
  }
}

bool ConnectorManager::HasConnector(const Block& block) const {
  return std::ranges::any_of(connectors_, [&](const auto& each) { return each->Joins(block); });
}

std::vector<Link> ConnectorManager::Links() const {
  const Board& board = Board::I();
  const auto isOnBoard = [&](const Block& block) {
    // Compares identity, not just occupancy: a block whose cell is empty or now holds another
    // block does not count.
    return board.BlockAt(block.Position()) == &block;
  };
  std::vector<Link> links;
  for (const Handle<Connector>& connector : connectors_) {
    // A block that is about to be thrown off keeps its connectors while it shakes.
    if (!isOnBoard(connector->First()) || !isOnBoard(connector->Second())) continue;
    links.push_back({connector->First().Position(), connector->Second().Position()});
  }
  return links;
}

std::vector<Block*> ConnectorManager::ShapeOf(Block& block) const {
  std::vector<Block*> shape;
  for (Cell cell : Layout{.links = Links()}.PieceAt(block.Position())) {
    // The first cell is taken to be the block's own and is not looked up. With links A-B and B-C,
    // asking for A gives A first, then B and C.
    shape.push_back(shape.empty() ? &block : Board::I().BlockAt(cell));
  }
  return shape;
}

void ConnectorManager::ClearAllConnectors(float wait) {
  sawing_ = StartRoutine(AnimClearAllConnectors(wait));
}

Routine ConnectorManager::AnimClearAllConnectors(float wait) {
  if (wait > 0) co_await Seconds(wait);
  CutAllConnectors();
  // Posted after the cut, so that the save finds an empty list and a cleared isCutPaid_.
  PostEvent(EventID::OnSaveGame);
  co_await Seconds(2);
  co_await Board::I().LowerBoosterOverlay();
  co_await Seconds(0.1f);
  EndBooster();
}

void ConnectorManager::CutAllConnectors() {
  AudioManager::PlayEffect("handsawing", 0.5f, 1, Constant::HAND_SAW_SPEED);
  isCutPaid_ = false;
  int sawIndex = 0;
  // The member is emptied before the loop starts, so HasConnector and Links already report no
  // connectors while the animations are being started.
  for (const Handle<Connector>& connector : std::exchange(connectors_, {})) {
    connector->PlayAnimDestroy(sawIndex++);
    connector->First().DoAnimRemoveConnector(0.4f);
    connector->Second().DoAnimRemoveConnector(0.4f);
  }
}

void ConnectorManager::EndBooster() {
  Board::I().EndBoosterUse();
  Board::I().UpdateActiveStateBoosterRemoveAllConnectors();
  StateGame& screen = StateGame::I();
  screen.panelTouch->raycastTarget = true;
  screen.EndFreeUse(BoosterType::RemoveAllConnector);
}

void ConnectorManager::SetGrayScaleLevel(float level, float delay, bool isAnim) {
  for (const Handle<Connector>& connector : connectors_) {
    // An earlier fade that is still running would go on overwriting the new level.
    KillTweens(connector->sp());
    if (isAnim) {
      Grey(connector->sp(), level, Constant::GRAYSCALE_DURATION).Delay(delay);
    } else {
      connector->sp().grey = level;
    }
  }
}

void ConnectorManager::SetSortingOrder(Sorting sorting, bool force) {
  for (const Handle<Connector>& connector : connectors_) {
    if (force || (connector->First().CanBeRaised() && connector->Second().CanBeRaised())) {
      connector->sp().sorting = sorting;
    }
  }
}

}  // namespace tessory
