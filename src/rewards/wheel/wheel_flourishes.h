#pragma once

#include "engine/core/component.h"
#include "engine/kit/kit.h"

namespace tessory {

class ParticleSystem;

// The glitter round the wheel, and the word that announces a doubled prize. Both begin hidden.
class WheelFlourishes final : public Component {
 public:
  static WheelFlourishes& AddTo(Node& parent, Vec2 wheelCenter);
  WheelFlourishes(ParticleSystem& particle, Text& textDouble);

  void SetActiveParticleSystem(bool active);
  // Draws the glitter into the wheel, and lets it out again after a pause.
  Routine PlayAnimationParticle(float delay);
  void AutoHideParticle();
  void SetActiveTextDouble(bool isActive, bool anim);

 private:
  Handle<ParticleSystem> particle_;
  Handle<Text> txtTextDouble_;
};

}  // namespace tessory
