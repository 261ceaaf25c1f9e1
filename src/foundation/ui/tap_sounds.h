#pragma once

#include "engine/core/node.h"
#include "engine/input/pointer.h"

namespace tessory {

// Gives anything tappable the click and the tick, on touch-down.
class ButtonTapSound final : public Component, public PointerListener {
 public:
  void OnPointerDown(const Pointer&) override;

  bool playSoundByDefault = true;
  bool vibrateByDefault = true;
};

// A click sound that tells whether the control works.
struct CustomButtonBehavior {
  void OnClick() const;

  bool interactable = true;
};

// Passes on the presses of a control on the packages screen.
class CustomClick final : public Component, public PointerListener {
 public:
  void OnPointerDown(const Pointer&) override { PointerDown.Emit(); }
  void OnPointerUp(const Pointer&) override { PointerUp.Emit(); }
  // Silent during a swipe of the pages and while the coin panel shows.
  void PlaySoundDisable() const;

  Handle<Node> panelCoin;
  Signal<> PointerDown;
  Signal<> PointerUp;
};

}  // namespace tessory
