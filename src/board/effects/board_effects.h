#pragma once

#include "board/board_sorting.h"
#include "board/effects/text_combo_anim.h"
#include "foundation/core/particle_pooling.h"

namespace tessory {

class Block;
class RewardFlights;
class Saw;

// The board's particles, merge sounds and combo text. Positions are in the world.
class BoardEffects final : public Component {
 public:
  // Where the combo text shows.
  static Vec2 ComboAnchor();

  BoardEffects();
  void Awake() override;
  void LateUpdate() override;

  RewardFlights& rewards() const;

  // The merges of a turn climb to the highest of the three sounds.
  void PlaySoundMerge(bool isFirstOfTurn);
  // The burst of a merge that made that value.
  void SpawnEffect(Vec2 position, int value, Sorting order = sorting::kMergeEffect);
  // Chips that fly upwards, for a block that was raised to that value.
  void SpawnEffect2(Vec2 position, int value);
  void SpawnEffectHolder(Vec2 position);
  void SpawnCoinBurst(Vec2 position);
  void SpawnFlare(Vec2 position);
  void SpawnTextCombo(Vec2 position, int combo, int value, bool playSound);

  // The player's chosen touch effect, if any.
  void SpawnTapEffect(Vec2 position);
  void SpawnTrailEffect(const Block& block);
  void DespawnTrailEffect();

  Saw& SpawnSaw();
  void SpawnParticleDust(Vec2 position, float cutAngle);
  void SpawnParticleDestroyConnector(Vec2 position, float cutAngle);

 private:
  ParticlePooling& MergePoolFor(int value);

  ParticlePooling poolParticleMergeNormal_;
  ParticlePooling poolParticleMergeBigBlock_;
  ParticlePooling poolParticleMergeBigBlockCheat_;
  ParticlePooling poolParticleCut_;
  TextComboPool poolTextCombo_;
  Template raiseBurst_, holderBurst_, coinBurst_, flare_, saw_, dust_;
  Handle<RewardFlights> rewards_;

  Handle<ParticleSystem> trail_;
  Handle<Node> trailed_;
  int soundIdx_ = 0;
};

}  // namespace tessory
