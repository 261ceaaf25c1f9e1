/*
 * Shows bursts, combo texts and touch effects on the board and plays the merge sounds. Merge and
 * cut bursts come from ParticlePooling members, other bursts from GPoolManager by template, and
 * both kinds go through Place to be sorted, positioned and scaled. A merge's value picks its burst
 * and then its tint. The trail works differently: EffectManager supplies it, and LateUpdate moves
 * it along with a block until DespawnTrailEffect.
 */
#include "board/effects/board_effects.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/block.h"
#include "board/board.h"
#include "board/dynamic_grid.h"
#include "board/effects/effect_templates.h"
#include "board/effects/reward_flights.h"
#include "board/pieces/saw.h"
#include "cosmetics/looks/effect_manager.h"
#include "cosmetics/looks/skin_manager.h"
#include "engine/math/random.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constant.h"
#include "foundation/core/g_pool_manager.h"
#include "foundation/dev/cheat_manager.h"

namespace tessory {
namespace {

constexpr float kMergeVolume = 0.7f;

// Sets everything that a reused copy could carry over from its last use, except colour and angle,
// which callers set on the returned node. Templates are sized in cells, so the scale makes them
// world sizes: at a cell distance of 0.8, a ring of size 2 is 1.6 units wide.
Node& Place(Node& effect, Vec2 position, Sorting order) {
  effect.ForEach<ParticleSystem>([order](ParticleSystem& layer) { layer.sorting = order; });
  return effect.SetPosition(position).SetLocalScale(DynamicGrid::CellDistance());
}

Node& Spawn(const Template& effect, Vec2 position, Sorting order = sorting::kFlyingReward) {
  return Place(*GPoolManager::I().Spawn(effect), position, order);
}

void TintFor(Node& burst, int value) {
  // Colours are indexed from 0 and values from 1.
  const Color color = SkinManager::I().GetBlockColor(value - 1);
  burst.ForEach<ParticleSystem>([color](ParticleSystem& layer) {
    if (!layer.settings.additive && layer.settings.palette.empty()) layer.SetStartColor(color);
  });
}

// Under the developers' switches a burst takes its colour from the look that the block wears.
int ValueOfBurst(int value) {
  const CheatFlags& cheats = CheatManager::Flags();
  // Comes before the goal test, which therefore sees the lowered value. With starNumber at 10, a
  // 12 becomes 11 and a 10 stays 10.
  if (cheats.isCheatingStarIsNumber15 && value > cheats.starNumber) --value;
  const bool isGoal = value >= Constant::Live().HIGHEST_NUMBER_CAN_REACH_IN_NUMBERS;
  return cheats.isCheatingPowerOfTwoNumber && isGoal ? Block::kClassicGoal : value;
}

}  // namespace

Vec2 BoardEffects::ComboAnchor() {
  // The two cells touch diagonally, so the midpoint of their centres is the corner that they
  // share.
  return (DynamicGrid::CellCenter({1, 2}) + DynamicGrid::CellCenter({2, 3})) / 2.f;
}

BoardEffects::BoardEffects()
    : poolParticleMergeNormal_(MergeBurstTemplate()),
      poolParticleMergeBigBlock_(GoalBurstTemplate()),
      poolParticleMergeBigBlockCheat_(StarBurstTemplate()),
      poolParticleCut_(CutBurstTemplate()),
      raiseBurst_(RaiseBurstTemplate()),
      holderBurst_(HolderBurstTemplate()),
      coinBurst_(CoinBurstTemplate()),
      flare_(FlareTemplate()),
      saw_(Saw::MakeTemplate()),
      dust_(SawDustTemplate()) {}

// Until this has run, rewards_ is empty and rewards() must not be called.
void BoardEffects::Awake() { rewards_ = node().Add<RewardFlights>(*this); }

RewardFlights& BoardEffects::rewards() const { return *rewards_; }

void BoardEffects::PlaySoundMerge(bool isFirstOfTurn) {
  constexpr int kSounds = Constant::RANDOM_SOUND_MERGE.size();
  // Later merges go up one sound at a time and stay on the last: a turn that starts on index 1 of
  // three plays 1, 2, 2.
  soundIdx_ = isFirstOfTurn ? EffectRng().Range(0, kSounds) : std::min(soundIdx_ + 1, kSounds - 1);
  AudioManager::PlayEffect(Constant::RANDOM_SOUND_MERGE[soundIdx_], 0, kMergeVolume);
}

void BoardEffects::SpawnEffect(Vec2 position, int value, Sorting order) {
  TintFor(Place(MergePoolFor(value).Get().node(), position, order), ValueOfBurst(value));
}

ParticlePooling& BoardEffects::MergePoolFor(int value) {
  // Reaching the limit exactly already counts as a goal. The real value decides here, while
  // ValueOfBurst affects only the colour.
  if (value < Constant::Live().HIGHEST_NUMBER_CAN_REACH) return poolParticleMergeNormal_;
  return CheatManager::Flags().isCheatingStarIsNumber15 ? poolParticleMergeBigBlockCheat_
                                                        : poolParticleMergeBigBlock_;
}

void BoardEffects::SpawnEffect2(Vec2 position, int value) {
  TintFor(Spawn(raiseBurst_, position, sorting::kBoosterEffect), value);
}

void BoardEffects::SpawnEffectHolder(Vec2 position) { Spawn(holderBurst_, position); }
void BoardEffects::SpawnCoinBurst(Vec2 position) { Spawn(coinBurst_, position); }
void BoardEffects::SpawnFlare(Vec2 position) { Spawn(flare_, position); }

void BoardEffects::SpawnTextCombo(Vec2 position, int combo, int value, bool playSound) {
  if (CheatManager::Flags().isCheatingMap) return;
  if (playSound) AudioManager::PlayEffect("combo");
  TextComboAnim& text = poolTextCombo_.Spawn();
  text.node().SetPosition(position);
  // Combo 3 with value 40 reads "Combo 3" and, on a second, larger line, "+40".
  text.SetText(fmt::format("Combo {}\n<size=130%>+{}", combo, value));
}

void BoardEffects::SpawnTapEffect(Vec2 position) {
  if (!Board::I().usingParticleWhenDrag) return;
  if (ParticleSystem* tap = EffectManager::I().GetTapParticle()) tap->node().SetPosition(position);
}

void BoardEffects::SpawnTrailEffect(const Block& block) {
  if (!Board::I().usingParticleWhenDrag) return;
  trail_ = EffectManager::I().GetTrailEffect();
  trailed_ = block.node();
  // Puts the trail on the block before it plays, or it could start from wherever it was last used.
  LateUpdate();
  if (trail_) trail_->Play();
}

void BoardEffects::LateUpdate() {
  // The block's node is read for as long as trail_ is set, so end the trail before that node goes.
  if (trail_) trail_->node().SetPosition(trailed_->Position());
}

void BoardEffects::DespawnTrailEffect() {
  if (!trail_) return;
  trail_->node().ForEach<ParticleSystem>([](ParticleSystem& layer) { layer.Stop(); });
  trail_ = nullptr;
}

Saw& BoardEffects::SpawnSaw() { return GPoolManager::I().Spawn<Saw>(saw_); }

void BoardEffects::SpawnParticleDust(Vec2 position, float cutAngle) {
  // The angle is set on every use, as Place leaves a reused copy's old one alone.
  Spawn(dust_, position, sorting::kSawDust).SetAngle(cutAngle);
}

void BoardEffects::SpawnParticleDestroyConnector(Vec2 position, float cutAngle) {
  Place(poolParticleCut_.Get().node(), position, sorting::kBoosterEffect).SetAngle(cutAngle);
}

}  // namespace tessory
