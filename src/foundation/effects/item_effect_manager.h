#pragma once

#include "foundation/core/singleton.h"
#include "foundation/effects/coin.h"

namespace tessory {

class Text;

// Coins that the player has received, flying to a counter. Positions are in the world.
struct CoinFlight {
  // The counter's icon: the coins land on it, and it pops.
  Handle<Node> transformTarget;
  Vec2 startPosition{0, 0};
  int numCoin = 10;
  // Counts from `start` to `target` as they land; may be empty.
  Handle<Text> textToIncrease;
  int start = 0;
  int target = 0;
  float coinScale = 1;
  // A second after the last coin has set off.
  Action callback;
  // Waits one more second before the first coin.
  bool delay = false;
  bool randomPosition = false;
  // Where they land, if not on the target.
  std::optional<Vec2> endPosition;
};

// The one player of that effect. Several flights may run at once.
class ItemEffectManager final : public SceneSingleton<ItemEffectManager> {
 public:
  explicit ItemEffectManager(CoinSet coins) : coins_(std::move(coins)) {}

  void DoAnimItem(CoinFlight flight) { StartRoutine(CDoAnimItem(std::move(flight))); }
  // Ends right after the callback, so a routine can simply await it.
  Routine CDoAnimItem(CoinFlight flight);

 private:
  CoinSet coins_;
};

// Counts a text up in unscaled time, after a lead-in in game time.
Routine DoAnimTextIncrease(Handle<Text> text, int64_t start, int64_t target, float duration,
                           float leadIn = 0);

void AddItemEffectManager(Node& scene);

}  // namespace tessory
