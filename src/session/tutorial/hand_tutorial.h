#pragma once

#include "engine/core/node.h"

namespace tessory {

class Image;

// The pivot that puts the fingertip of the hand's picture on its node's position.
inline constexpr Vec2 kFingertip{0.33f, 0.97f};

// A hand in a screen that taps on a spot, over and over.
class HandTutorial final : public Component {
 public:
  HandTutorial(Image& hand, Image& touch);

  // With its fingertip on that point of the world.
  void ShowHand(Vec2 position);
  void HideHand();
  void PlayLoopAnimation();
  void StopLoopAnimation();

 private:
  Routine Tap();
  void SetPressed(bool pressed);

  Handle<Image> imgHand_;
  // The ring under the fingertip while it presses.
  Handle<Image> imgTouch_;
};

// Adds a hand that is unseen until it is shown. `size` is its height in the parent's units.
HandTutorial& AddHandTutorial(Node& parent, float size);

}  // namespace tessory
