#pragma once

#include "engine/core/component.h"

// Components for a node that carries a ParticleSystem.
namespace tessory {

// Deactivates the node when its particles have stopped.
class AutoHideParticle : public Component {
 public:
  void Awake() override;

 private:
  virtual void OnParticleSystemStopped() { SetActive(false); }
};

// Then gives it back to the object pool instead, or destroys it.
class AutoHideParticle2 : public AutoHideParticle {
 public:
  explicit AutoHideParticle2(bool canDestroy = false) : canDestroy_(canDestroy) {}

 private:
  void OnParticleSystemStopped() override;

  bool canDestroy_;
};

// Shrinks each particle with the screen's ratio scale.
class AutoSizeParticle final : public Component {
 public:
  void Start() override;
};

// Shrinks the whole effect with it.
class AutoSizeUIParticle final : public Component {
 public:
  void Start() override;
};

}  // namespace tessory
