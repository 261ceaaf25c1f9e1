/*
 * Builds a labelled icon button and runs the animations of its red dot and icon. CallAttention
 * switches the dot and its animation together. A flag keeps repeated calls from starting a second
 * set of endless loops until StopAnimation clears it.
 */
#include "screens/home/home_button.h"

namespace tessory {

HomeButton& HomeButton::Add(Node& parent, std::string name, Sprite icon, Vec2 at) {
  const kit::PushButton face = kit::AddIconButton(parent, icon, {at, {88, 92}});
  face.icon->node().SetSize({64, 64});
  Node& node = face->node();
  Text& label = kit::AddText(node, std::move(name), kit::Outlined(22), {{0, -66}, {104, 30}});
  return node.Add<HomeButton>(face, label, *kit::AddBadge(node).root);
}

HomeButton::HomeButton(kit::PushButton face, Text& label, Node& redDot)
    : button(std::move(face)), txtName_(label), redDot_(redDot) {
  SetActiveRedDot(false);
}

void HomeButton::PlayAnimation(std::string_view name) {
  // While the flag is set, a call with another name is ignored too, so changing the animation
  // takes a StopAnimation first.
  if (std::exchange(isPlayingAnim_, true)) return;
  redDot_->SetLocalScale(1);
  RectIcon().SetLocalScale(1).SetLocalAngle(0);
  if (name != "spin" && name != "daily_goals" && name != "packages") return;
  pulse_ = Scale(redDot_, 1.2f, 0.6f).Loops(kForever, Loop::Yoyo);
  if (name != "packages") return;
  // After 2 s of rest, four legs of 0.15 s swell the icon twice, which makes a cycle of 2.6 s.
  nudge_ = Sequence(RectIcon())
               .AppendInterval(2)
               .Append(Scale(RectIcon(), 1.1f, 0.15f).Loops(4, Loop::Yoyo))
               .Loops(kForever);
}

void HomeButton::StopAnimation() {
  isPlayingAnim_ = false;
  pulse_.Kill();
  nudge_.Kill();
  RectIcon().SetLocalScale(1);
}

void HomeButton::CallAttention(bool isOn, std::string_view animation) {
  SetActiveRedDot(isOn);
  if (isOn) return PlayAnimation(animation);
  StopAnimation();
}

}  // namespace tessory
