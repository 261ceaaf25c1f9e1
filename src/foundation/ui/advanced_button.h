/*
 * Declares a press effect for a node that also holds a Button: pointer events arrive through
 * PointerListener, but the Button decides whether they count. Subclasses supply the sound by
 * overriding PlaySound, which is silent here.
 */
#pragma once

#include "engine/core/node.h"
#include "engine/input/pointer.h"

namespace tessory {
namespace MaroviLibs::UIComponent {

// Beside a plain Button, makes its visual go down like a key.
class AdvancedButton : public Component, public PointerListener {
 public:
  // The graphic may be null; tint, sound and vibration then still work, while the shift and the
  // scaling are skipped.
  explicit AdvancedButton(Handle<Node> graphic) : graphic_(std::move(graphic)) {}

  void Start() override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerEnter(const Pointer&) override;
  void OnPointerExit(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;

  void Vibrate() const;

  bool canVibrate = true;
  bool canPlaySoundActive = true;
  bool canPlaySoundInActive = true;
  bool isShadowLike = true;
  float yOffset = 22;
  bool isScalable = false;
  // The resting scale, with scaleTo as the pressed one. Both matter only when isScalable is set.
  float initScale = 1;
  float scaleTo = 1;
  bool canTintGraphics = true;
  Color tintColor{0.85f, 0.85f, 0.85f, 1};

 protected:
  virtual void PlaySound(bool /*isActive*/) {}

 private:
  bool IsInteractable() const;
  void Press();
  void Show(bool pressed);

  Handle<Node> graphic_;
  Vec2 originPos_{0, 0};
  // Stays set while the finger is outside the button, until it is lifted.
  bool pressedDown_ = false;
};

}  // namespace MaroviLibs::UIComponent

// One whose sound is the decline.
class CustomAdvancedButton final : public MaroviLibs::UIComponent::AdvancedButton {
 public:
  using AdvancedButton::AdvancedButton;

 private:
  void PlaySound(bool) override;
};

}  // namespace tessory
