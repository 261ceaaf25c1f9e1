#pragma once

#include <vector>

#include "engine/core/template.h"
#include "engine/gfx/sorting.h"
#include "foundation/cell.h"
#include "foundation/core/singleton.h"

namespace tessory {

class Block;
class Connector;
struct GameProgressSnapshot;

// The connectors on the board. Blocks that they join, directly or through others, are a shape.
class ConnectorManager final : public SceneSingleton<ConnectorManager> {
 public:
  ConnectorManager();

  // Does nothing unless the two are neighbours.
  void AddConnector(Block& first, Block& second);
  void RemoveConnector(const Block& block);
  void DespawnAll();
  // Call after the board has restored its blocks.
  void Restore(const GameProgressSnapshot& game);

  bool AnyConnector() const { return !connectors_.empty(); }
  bool HasConnector(const Block& block) const;
  const std::vector<Handle<Connector>>& Connectors() const { return connectors_; }
  // The cells that they join.
  std::vector<Link> Links() const;
  // The block, then the others of its shape.
  std::vector<Block*> ShapeOf(Block& block) const;

  // The saw booster: cuts every connector after the wait, then hands the game back to the player.
  void ClearAllConnectors(float wait = 0);
  // From the saw's payment to its cut, the saved game is written without any connector.
  void PayForCut() { isCutPaid_ = true; }
  bool IsCutPaid() const { return isCutPaid_; }

  void SetGrayScaleLevel(float level, float delay, bool isAnim);
  void ResetMaterial() { SetGrayScaleLevel(0, 0, false); }
  // Unless forced, leaves out the connectors of blocks that are one short of the goal.
  void SetSortingOrder(Sorting sorting, bool force);

 private:
  Routine AnimClearAllConnectors(float wait);
  void CutAllConnectors();
  void EndBooster();

  Template connectorTemplate_;
  std::vector<Handle<Connector>> connectors_;
  RoutineHandle sawing_;
  bool isCutPaid_ = false;
};

}  // namespace tessory
