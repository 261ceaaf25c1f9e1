#pragma once

#include <vector>

#include "foundation/core/singleton.h"

namespace tessory {

class Image;

// Now and then sweeps a gleam over a row of buttons, one after another.
class ShinyEffectLoop final : public SceneSingleton<ShinyEffectLoop> {
 public:
  static constexpr float ANIMATION_DURATION = 0.7f;
  static constexpr float REPEAT_RATE = 20;

  // The picture is passed over while `rect` is scaled to nothing.
  void Add(Image& shiny, Node& rect);

  void PlayLoopAnimation();
  void StopLoopAnimation() { schedule_.Stop(); }

 private:
  struct Element {
    Handle<Image> shiny;
    Handle<Node> rect;
  };

  void PlayAnimation();

  std::vector<Element> elements_;
  RoutineHandle schedule_;
};

}  // namespace tessory
