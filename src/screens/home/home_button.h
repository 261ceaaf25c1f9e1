#pragma once

#include <string_view>

#include "engine/kit/kit.h"
#include "engine/tween/tween.h"

namespace tessory {

// One of Home's labelled icon buttons, with a red dot that can call for attention.
class HomeButton final : public Component {
 public:
  static HomeButton& Add(Node& parent, std::string name, Sprite icon, Vec2 at);
  HomeButton(kit::PushButton face, Text& label, Node& redDot);

  void SetName(std::string_view name) { txtName_->SetText(name); }
  void SetButton(Sprite sprite) { button.face->SetSprite(sprite); }
  void SetIcon(Sprite sprite) { button.icon->SetSprite(sprite); }
  Node& RectIcon() const { return button.icon->node(); }
  void SetActiveRedDot(bool isActive) { redDot_->SetActive(isActive); }
  bool IsRedDotActive() const { return redDot_->IsActive(); }

  // "spin" and "daily_goals" pulse the dot; "packages" also nudges the icon.
  void PlayAnimation(std::string_view name);
  void StopAnimation();
  // The dot, with its animation while it is on.
  void CallAttention(bool isOn, std::string_view animation);

  const kit::PushButton button;

 private:
  Handle<Text> txtName_;
  Handle<Node> redDot_;
  Tween pulse_;
  Tween nudge_;
  bool isPlayingAnim_ = false;
};

}  // namespace tessory
