#pragma once

#include "engine/core/node.h"

namespace tessory {

// Makes its node twinkle: every few seconds it grows and shrinks at a random spot near its place.
class LightEffect final : public Component {
 public:
  void Start() override;
  void Update() override;

  // How far right and up it may appear.
  float randomRange = 15;
  float minSize = 0.5f;
  float maxSize = 1;
  // Of growing; shrinking takes as long.
  float duration = 0.7f;
  // Each light stretches this by up to a half, so that neighbours fall out of step.
  float loopTime = 2;

 private:
  void Twinkle();

  float timeCounter_ = 0;
  Vec2 originalPos_{0, 0};
};

}  // namespace tessory
