#pragma once

#include "engine/core/template.h"

namespace tessory {

class Block;
class BoardEffects;

// Pays the coins, spin-wheel tags and keys of merged blocks. Each is credited at once, and shown
// when it has flown to its counter or button.
class RewardFlights final : public Component {
 public:
  explicit RewardFlights(BoardEffects& effects);

  void PayOut(Block& first, Block& second);

 private:
  Routine SpawnCoin(Vec2 start, float wait);
  Routine SpawnSpinWheel(Vec2 start);
  Routine SpawnKey(Vec2 start);
  Routine ShowPackage();
  Routine Fly(Template reward, Vec2 start, Handle<Node> target);

  BoardEffects& effects_;
  Template coin_, spinWheel_, key_;
};

}  // namespace tessory
