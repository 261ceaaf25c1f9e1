/*
 * Sends a burst of seven coins from one point to another and runs the callback at a fixed time.
 * The angles are drawn up front, then each coin that can be had gets the shared flight, its index
 * and its angle, and does the rest itself.
 */
#include "rewards/presentation/effect_use_coin.h"

#include <algorithm>

#include "engine/math/random.h"
#include "foundation/ui/screen_scale.h"

namespace tessory {
namespace {

constexpr int kCoinsPerBurst = 7;
constexpr int kBurstsAtOnce = 3;
constexpr float kCoinScale = 0.7f;
// After this many draws for one coin, a crowded angle will do.
constexpr int kMostDraws = 50;

}  // namespace

// Redraws an angle until it keeps its distance from the kept ones. Six angles with 20 degrees
// clear on both sides rule out at most 240 of 360, so the seventh still finds room. The fan runs
// on to 380 so that it stays one range across 360.
std::vector<float> DrawLaunchAngles(int count, bool noScale, Random& random) {
  const float distanceBetweenCoin = noScale ? 10 : 20;
  std::vector<float> angles;
  while (std::ssize(angles) < count) {
    float angle = 0;
    for (int draws = 0; draws < kMostDraws; ++draws) {
      angle = noScale ? random.Range(160, 380) : random.Range(0, 360);
      if (std::ranges::none_of(
              angles, [&](float kept) { return std::abs(kept - angle) < distanceBetweenCoin; }))
        break;
    }
    angles.push_back(angle);
  }
  return angles;
}

void EffectUseCoin::PlayAnimationUseCoin(Vec2 start, Vec2 end, Handle<Node> target,
                                         Action callback) {
  StartRoutine(CPlayAnimationUseCoin(start, end, std::move(target), std::move(callback)));
}

Routine EffectUseCoin::CPlayAnimationUseCoin(Vec2 start, Vec2 end, Handle<Node> target,
                                             Action callback) {
  const std::vector<float> angles =
      DrawLaunchAngles(kCoinsPerBurst, ScreenScale::RatioScale() == 1, EffectRng());
  const Coin::Flight flight{target, MainCamera().ToScreen(start), MainCamera().ToScreen(end),
                            kCoinScale};
  co_await Seconds(0.025f);
  for (int i = 0; i < kCoinsPerBurst; ++i) {
    // Take gives null when no coin is free, and that coin's angle is then just left out.
    if (Coin* coin = coins_.Take()) coin->InitAndDoAnim2(flight, i, angles[i]);
  }
  // By the clock and not by the last coin: what was paid for must come even if no coin was free.
  co_await Seconds(Coin::BurstSeconds(kCoinsPerBurst - 1));
  if (callback) callback();
}

void AddEffectUseCoin(Node& scene) {
  Node& node = scene.AddChild("EffectUseCoin");
  node.Add<EffectUseCoin>(CoinSet(node, kCoinsPerBurst * kBurstsAtOnce));
}

}  // namespace tessory
