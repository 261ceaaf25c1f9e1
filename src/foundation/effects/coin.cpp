/*
 * Flies coins from one screen point to another, on a curve or in a burst, and ends both flights in
 * Arrive. CoinSet makes its coins up front and uses a node's active flag as the only record of
 * which are taken. Place sets that flag at once, before the routine starts, and Arrive clears it
 * after the target's pop, the sparkles and the sound.
 */
#include "foundation/effects/coin.h"

#include "art/fx.h"
#include "art/icons.h"
#include "engine/kit/kit.h"
#include "engine/kit/sparkles.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/particle_pooling.h"
#include "foundation/sorting_layers.h"
#include "foundation/util/utilities.h"
#include "platform/log.h"

namespace tessory {
namespace {

constexpr float kCoinSize = 68;
constexpr float kBaseScale = 0.8f;
constexpr float kBurstRadius = 50;
constexpr float kSpringSeconds = 0.2f;
constexpr float kDiveSeconds = 0.3f;
constexpr int kPathSamples = 40;

float DiveDelay(int index) { return 0.15f + 0.05f * index; }

// A point in a circle, at least `aside` to one side of its centre and at most `above` over it.
Vec2 RandomPointAside(Vec2 center, float radius, float aside, float above, bool isLeft) {
  // Draws from a rectangle and retries until the point is inside the circle. Needs `aside` below
  // `radius`, or hardly a draw could succeed.
  for (;;) {
    const Vec2 offset{EffectRng().Range(aside, radius), EffectRng().Range(-radius, above)};
    if (Length(offset) <= radius) return center + Vec2{isLeft ? -offset.x : offset.x, offset.y};
  }
}

struct LandingSparkles {
  ParticlePooling pool{Template("CoinSparkle", [](Node& node) {
    node.Add<ParticleSystem>(ParticleSettings{.sprites = {art::fx::sparkle},
                                              .burst = 4,
                                              .duration = 0.05f,
                                              .lifetime = {0.25f, 0.4f},
                                              .speed = {90, 190},
                                              .size = {16, 30},
                                              .drag = 4,
                                              .palette = {kWhite, kit::kGold},
                                              .sizeOverLife = {.end = 0}});
  })};
};

}  // namespace

void Coin::InitAndDoAnim(const Flight& flight, float timeToTravel, bool isLeft) {
  Place(flight);
  StartRoutine(FlyCurved(flight, timeToTravel, isLeft));
}

void Coin::InitAndDoAnim2(const Flight& flight, int index, float angle) {
  Place(flight);
  StartRoutine(FlyBurst(flight, index, angle));
}

float Coin::BurstSeconds(int index) {
  return Constant::FIXED_DELTA_TIME + kSpringSeconds + DiveDelay(index) + kDiveSeconds;
}

void Coin::Place(const Flight& flight) {
  // Clears tweens left from the last flight before they can disturb the new start; the shrinking
  // in FlyBurst is timed to end 0.05 s after its dive.
  KillTweens(node());
  node().SetLocalPosition(flight.start.value).SetLocalScale(kBaseScale * flight.coinScale);
  SetActive(true);
}

// The flight is taken by value, because the routine outlives the call that was given a reference.
Routine Coin::FlyCurved(Flight flight, float timeToTravel, bool isLeft) {
  co_await NextFrame();
  const Vec2 start = flight.start.value, end = flight.end.value;
  const float scale = node().LocalScale().x;
  const Tween path =
      MoveLocalPath(*this,
                    {RandomPointAside(start, 150, 20, 0, isLeft),
                     RandomPointAside(Lerp(start, end, 0.3f), 200, 75, 200, isLeft), end},
                    timeToTravel, kPathSamples);
  // A coin of scale 0.8 shrinks to 0.64, but one that starts above 1.2, such as 1.6, ends at 0.8.
  Scale(*this, scale > 1.2f ? kBaseScale : kBaseScale * scale, timeToTravel).Ease(Ease::InQuad);
  co_await path.Ease(Ease::InQuad);
  Arrive(flight);
}

Routine Coin::FlyBurst(Flight flight, int index, float angle) {
  co_await NextFrame();
  // The radius is meant for the menu layout's height and follows the parent's: twice as tall gives
  // 100.
  const float radius = kBurstRadius * node().Parent()->Size().y / kMenuLayout.y;
  Scale(*this, node().LocalScale() * 1.4f, kSpringSeconds).Ease(Ease::OutQuad);
  co_await MoveLocal(*this, flight.start.value + Heading(angle) * radius, kSpringSeconds)
      .Ease(Ease::OutQuad);

  // Starts 0.1 s into the dive, and ends at 0.4 whatever the flight's coinScale.
  Scale(*this, kBaseScale / 2, 0.25f).Delay(DiveDelay(index) + 0.1f).Ease(Ease::InQuad);
  co_await MoveLocal(*this, flight.end.value, kDiveSeconds)
      .Delay(DiveDelay(index))
      .Ease(Ease::InSine);
  Arrive(flight);
}

void Coin::Arrive(const Flight& flight) {
  if (flight.target) {
    Sequence(flight.target)
        .Append(Scale(flight.target, Constant::COIN_EFFECT_SCALE, 0.01f))
        .Append(Scale(flight.target, 1, 0.2f));
  }
  Utilities::VibrateWeak();
  Node& sparkle = PerRun<LandingSparkles>().pool.Spawn().node();
  // Hung beside the coin, not under it, so that hiding the coin below leaves the sparkles visible.
  sparkle.SetParentKeepingLocal(*node().Parent());
  sparkle.SetLocalPosition(flight.end.value);
  AudioManager::PlayEffect("collect_coin");
  // Comes last, since Take may hand the coin out again from here on.
  SetActive(false);
}

CoinSet::CoinSet(Node& node, int count) {
  kit::AddCanvas(node, sorting::kCoinFlight);
  for (int i = 0; i < count; ++i) {
    Node& coin = kit::AddIcon(node, art::icons::coin, {0, 0}, kCoinSize).node();
    coin.SetActive(false);
    coins_.emplace_back(coin.Add<Coin>());
  }
}

// Does not mark the coin as taken: start its flight before the next call, or that call returns the
// same one.
Coin* CoinSet::Take() const {
  for (const Handle<Coin>& coin : coins_) {
    if (!coin->node().IsActiveSelf()) return coin.Get();
  }
  Log::Error("Get Coin - null");
  return nullptr;
}

}  // namespace tessory
