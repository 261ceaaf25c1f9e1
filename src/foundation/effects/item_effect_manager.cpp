/*
 * Plays a payout as a stream of coins from a shared set, with an optional counter that runs up
 * beside it. CDoAnimItem fixes both ends on the screen, launches the coins one by one and calls
 * back at the end. The counter is a separate routine, held back by one coin's travel time so that
 * it starts as the first coin lands.
 */
#include "foundation/effects/item_effect_manager.h"

#include "engine/math/random.h"
#include "engine/text/text.h"
#include "engine/timing/time.h"
#include "platform/log.h"

namespace tessory {
namespace {

constexpr int kCoins = 40;
constexpr float kScreenUnitsPerSecond = 625 / 0.5f;
constexpr Vec2 kScatter{25, 10};

float Spacing(int coins) { return coins >= 10 ? 0.025f : (coins < 6 ? 0.1f : 0.05f); }
// Ten coins set off over 0.225 s and count for 0.525 s, so the count outlasts the last landing by
// about 0.3 s.
float CountUpSeconds(int coins) { return (coins < 10 ? 0.05f : 0.025f) * (coins - 1) + 0.3f; }

ScreenPoint Scattered(ScreenPoint point) {
  return {point.value +
          kScatter * Vec2{EffectRng().Range(-1.f, 1.f), EffectRng().Range(-1.f, 1.f)}};
}

}  // namespace

Routine ItemEffectManager::CDoAnimItem(CoinFlight flight) {
  // Both points are taken before the wait, so a target that moves later is not followed.
  const ScreenPoint start = MainCamera().ToScreen(flight.startPosition);
  const ScreenPoint end = MainCamera().ToScreen(
      flight.endPosition ? *flight.endPosition : flight.transformTarget->Position());
  co_await Seconds(flight.delay ? 1.05f : 0.05f);

  // A distance of 625 gives 0.5 s.
  const float timeToTravel = Distance(start.value, end.value) / kScreenUnitsPerSecond;
  if (flight.textToIncrease) {
    StartRoutine(DoAnimTextIncrease(flight.textToIncrease, flight.start, flight.target,
                                    CountUpSeconds(flight.numCoin), timeToTravel));
  }
  for (int i = 0; i < flight.numCoin; ++i) {
    // With no coin free, this one is skipped but its spacing is still waited out.
    if (Coin* coin = coins_.Take()) {
      coin->InitAndDoAnim({flight.transformTarget, flight.randomPosition ? Scattered(start) : start,
                           end, flight.coinScale},
                          timeToTravel, i % 2 == 0);
    } else {
      Log::Error("Coin is null");
    }
    co_await Seconds(Spacing(flight.numCoin));
  }
  co_await NextFrame();
  co_await Seconds(1);
  if (flight.callback) flight.callback();
}

Routine DoAnimTextIncrease(Handle<Text> text, int64_t start, int64_t target, float duration,
                           float leadIn) {
  if (leadIn > 0) co_await Seconds(leadIn);
  // From 0 to 100 over 0.5 s, a timer of 0.25 shows 50. A duration of zero skips the loop.
  for (double timer = 0; text && timer < duration; timer += Time::UnscaledDelta()) {
    text->SetNumber(static_cast<int64_t>(start + (target - start) * timer / duration));
    co_await NextFrame();
  }
  // The loop stops short of the full duration, so the exact target is set here.
  if (text) text->SetNumber(target);
}

void AddItemEffectManager(Node& scene) {
  Node& node = scene.AddChild("ItemEffectManager");
  node.Add<ItemEffectManager>(CoinSet(node, kCoins));
}

}  // namespace tessory
