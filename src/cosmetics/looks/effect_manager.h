#pragma once

#include <vector>

#include "foundation/core/particle_pooling.h"
#include "foundation/core/singleton.h"

namespace tessory {

class TableEntry;

// The particles of one touch effect, in world units.
struct Effect {
  // From an entry of data/touch_effects.json.
  explicit Effect(const TableEntry& entry);

  ParticlePooling TapEffectPool;
  ParticlePooling DragEffectPool;
  ParticlePooling MergeEffectPool;
};

// Hands out the particles of the touch effect in use; null while the player has chosen none.
class EffectManager final : public SceneSingleton<EffectManager> {
 public:
  EffectManager();

  // Each plays at once: put it in its place. Stop a trail when the drag ends.
  ParticleSystem* GetTapParticle();
  ParticleSystem* GetTrailEffect();
  // Merges keep the board's own particle.
  ParticleSystem* GetMergeEffect() { return nullptr; }

  // Record k - 1 belongs to item k of the effects package.
  std::vector<Effect>& Effects() { return effects_; }

  void Awake() override;

 private:
  Effect* ChosenEffect();

  std::vector<Effect> effects_;
  Handle<Node> dragEffectHolder_;
};

}  // namespace tessory
