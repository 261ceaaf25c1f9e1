/*
 * Builds a gift's coin and amount, and switches them between pulsing, plain and grey.
 */
#include "rewards/wheel/gift.h"

#include "art/icons.h"
#include "engine/kit/kit.h"
#include "engine/tween/tween.h"

namespace tessory {

Gift& Gift::AddTo(Node& parent, Vec2 at) {
  Node& node = kit::AddBox(parent, "Gift", {at});
  Image& icon = kit::AddIcon(node, art::icons::coin, {-19, 0}, 24);
  Text& amount = kit::AddText(node, "", kit::Outlined(19, TextAlign::Left), {{19, 0}, {48, 28}});
  return node.Add<Gift>(icon, amount);
}

void Gift::SetActiveAnimation(bool isActive, bool isCollected) {
  // A pulse killed midway leaves the node enlarged, so the scale is put back before anything else.
  KillTweens(node());
  node().SetLocalScale(1);
  imgIcon_->SetSprite(isActive ? art::icons::coins_small : art::icons::coin);
  imgIcon_->grey = txtAmount_->grey = !isActive && isCollected ? 1 : 0;
  if (isActive) PlayLoopScaleAnimation();
}

void Gift::PlayLoopScaleAnimation() {
  // Four legs run 1, 1.2, 1, 1.2, 1: two beats in 0.8 s that end at the size they began with, so
  // the loop repeats without a jump.
  Sequence(node())
      .AppendInterval(1)
      .Append(Scale(node(), 1.2f, 0.2f).Loops(4, Loop::Yoyo))
      .Loops(kForever);
}

void Gift::SetQuantity(int quantity) {
  quantity_ = quantity;
  txtAmount_->SetNumber(quantity);
}

}  // namespace tessory
