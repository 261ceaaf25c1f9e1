#pragma once

#include "engine/ui/button.h"

namespace tessory {

// The game's button: it dips, clicks and ticks under the finger, and reports each press.
class CustomBaseButton : public Button {
 public:
  // `visual` is what scales; without one, the button's own node does.
  explicit CustomBaseButton(Handle<Node> visual = nullptr) : visual_(std::move(visual)) {}

  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerEnter(const Pointer&) override { ShowPressed(); }
  void OnPointerExit(const Pointer&) override { ShowReleased(); }
  void OnPointerUp(const Pointer& pointer) override;

  void Vibrate() const;

  bool enableColorTint = false;
  bool enableSound = true;
  bool enableBounce = true;
  bool vibrate = true;
  // The resting scale.
  float initScaleSize = 1;
  Color hoverColor = kWhite;
  Color releaseColor = kWhite;
  // For analytics. Left empty, the handler's name serves; with neither, nothing is reported.
  std::string buttonName;

 private:
  void ShowPressed();
  void ShowReleased();
  void Show(Color tint, float scale);

  Handle<Node> visual_;
  bool looksPressed_ = false;
};

// Fades every graphic at and below the node to a tint, leaving their own colours alone.
void CrossFadeTint(Component& owner, Color tint, float seconds);

}  // namespace tessory
