#pragma once

#include "engine/core/component.h"

namespace tessory {

class Image;
class ParticleSystem;

// Demonstrates the clock, over and over: a timer runs down and is refilled with a flash.
class PanelBoosterRefillTime final : public Component {
 public:
  struct View {
    Handle<Image> imgProgressbar, imgLight, imgClock;
    Handle<ParticleSystem> particle;
  };

  explicit PanelBoosterRefillTime(View view) : view_(std::move(view)) {}

  void PlayAnimation(float delay);
  void StopAnimation();

 private:
  Routine PlayLoopAnimation(float delay);
  Routine Refill();

  View view_;
};

// Hidden until it plays. It needs about 400 x 200.
PanelBoosterRefillTime& AddPanelBoosterRefillTime(Node& parent);

}  // namespace tessory
