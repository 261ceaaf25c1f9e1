#pragma once

#include "engine/core/node.h"

namespace tessory {

class Image;

// A hand in a screen that taps on a spot, over and over.
class HandTutorial final : public Component {
 public:
  explicit HandTutorial(Image& hand);

  // With its fingertip on that point of the world.
  void ShowHand(Vec2 position);
  void HideHand();
  void PlayLoopAnimation();
  void StopLoopAnimation();

 private:
  Routine Tap();
  void SetPressed(bool pressed);

  Handle<Image> imgHand_;
};

// Adds a hand that is unseen until it is shown. `size` is its height in the parent's units.
HandTutorial& AddHandTutorial(Node& parent, float size);

}  // namespace tessory
