#pragma once

#include "foundation/core/update_manager.h"

namespace tessory {

class CustomBaseButton;

// The game screen's button to the packages. Its badge pulses while something is affordable.
class ButtonPackage final : public UpdatedSceneSingleton<ButtonPackage> {
 public:
  static constexpr float UPDATE_EVERY = 5;

  ButtonPackage(CustomBaseButton& button, Node& rectNoti);

  // Where a key from the board flies to.
  Node& Rect() const { return node(); }
  // For the game screen to bind its handler to.
  CustomBaseButton& GetButton() const { return *button_; }

  void Show();
  void Hide();
  bool IsShowing() const;
  void SetButtonInitScale(float scale);
  void SetScale(float scale);
  void SetXAnchoredPosition(float x) { node().SetAnchoredX(x); }

  void PlayAnimationNoti();
  void StopAnimationNoti();
  void PlayAnimationBounce();

  void UpdateMe() override;

 private:
  Handle<CustomBaseButton> button_;
  Handle<Node> rectNoti_;
  float timer_ = 0;
};

// Makes a node of the game screen's bottom bar the button, hidden. The node has the size that the
// button is to be shown at.
ButtonPackage& BuildButtonPackage(Node& node);

}  // namespace tessory
