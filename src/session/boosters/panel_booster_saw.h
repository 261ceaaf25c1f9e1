#pragma once

#include "engine/core/component.h"

namespace tessory {

class Image;
class ParticleSystem;

// Demonstrates the saw, over and over: two saws cut a joint each.
class PanelBoosterSaw final : public Component {
 public:
  // The saw strokes along its parent's x axis, about the parent's origin.
  struct Cut {
    Handle<Image> saw, connector;
    Handle<ParticleSystem> dust, chips;
  };
  struct View {
    Handle<Node> rtLight;
    Cut vertical, horizontal;
  };

  explicit PanelBoosterSaw(View view) : view_(std::move(view)) {}

  void PlayAnimation(float delay);
  void StopAnimation();

 private:
  Routine StartSaws(float delay);
  static Routine PlayAnimationSaw(Cut cut, bool withSound);

  View view_;
};

// Hidden until it plays. It needs about 400 x 200.
PanelBoosterSaw& AddPanelBoosterSaw(Node& parent);

}  // namespace tessory
