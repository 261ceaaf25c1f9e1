#pragma once

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/node.h"

namespace tessory {

// One flying coin. It is free while it is inactive, and hides itself when it lands.
class Coin final : public Component {
 public:
  struct Flight {
    // Pops as the coin lands; may be empty.
    Handle<Node> target;
    ScreenPoint start;
    ScreenPoint end;
    float coinScale = 1;
  };

  // Swings out to one side on its way.
  void InitAndDoAnim(const Flight& flight, float timeToTravel, bool isLeft);
  // Springs out at an angle, waits its turn, then flies straight in.
  void InitAndDoAnim2(const Flight& flight, int index, float angle);
  // From that call to the landing.
  static float BurstSeconds(int index);

 private:
  void Place(const Flight& flight);
  Routine FlyCurved(Flight flight, float timeToTravel, bool isLeft);
  Routine FlyBurst(Flight flight, int index, float angle);
  void Arrive(const Flight& flight);
};

// A fixed set of coins on a canvas of their own, over everything but the shield.
class CoinSet {
 public:
  CoinSet(Node& node, int count);

  // Null when all are flying.
  Coin* Take() const;

 private:
  std::vector<Handle<Coin>> coins_;
};

}  // namespace tessory
