#pragma once

#include <vector>

#include "foundation/core/singleton.h"
#include "foundation/effects/coin.h"

namespace tessory {

class Random;

// Launch angles in degrees, each well apart from the others: a fan through the bottom on a 9:16
// screen, all round on a narrower one.
std::vector<float> DrawLaunchAngles(int count, bool noScale, Random& random);

// The burst of spent coins, which spring out of a price or a counter and fly into what was bought.
class EffectUseCoin final : public SceneSingleton<EffectUseCoin> {
 public:
  explicit EffectUseCoin(CoinSet coins) : coins_(std::move(coins)) {}

  // Positions are in the world. The target, which may be empty, pops as each coin lands, and the
  // callback runs when the last has.
  void PlayAnimationUseCoin(Vec2 start, Vec2 end, Handle<Node> target, Action callback = {});
  // Ends right after the callback, so a routine can simply await it.
  Routine CPlayAnimationUseCoin(Vec2 start, Vec2 end, Handle<Node> target, Action callback = {});

 private:
  CoinSet coins_;
};

void AddEffectUseCoin(Node& scene);

}  // namespace tessory
