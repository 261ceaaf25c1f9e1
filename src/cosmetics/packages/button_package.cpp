/*
 * Shows, hides and animates the button to the packages. The node's scale doubles as its state: 0
 * is hidden, and full size is shown. Show, Hide and SetScale therefore stop running tweens before
 * they start or set anything, and a timer in UpdateMe starts or stops the badge's pulse.
 */
#include "cosmetics/packages/button_package.h"

#include "art/icons.h"
#include "cosmetics/packages/packages.h"
#include "engine/kit/kit.h"
#include "engine/timing/time.h"
#include "foundation/ui/custom_base_button.h"

namespace tessory {
namespace {

constexpr float kScaleTime = 0.25f;
constexpr float kHudPerMenuUnit = kHudLayout.x / kMenuLayout.x;

struct Place {
  float scale, y;
};

Place ShownPlace() {
  const Vec2 screen = MainCamera().ScreenPixels();
  // Compares with 9:16 without dividing: 1080 by 1920 gives 17280 on both sides and counts as
  // wide, while 1080 by 2400 does not.
  const bool isWide = screen.x * 16 >= screen.y * 9;
  return isWide ? Place{0.8f, -720} : Place{1, -737.5f};
}

}  // namespace

ButtonPackage::ButtonPackage(CustomBaseButton& button, Node& rectNoti)
    : button_(button), rectNoti_(rectNoti) {
  rectNoti.SetLocalScale(0);
}

void ButtonPackage::Show() {
  // One that has only just been told to hide is still at its full size, but no longer works.
  if (IsShowing() && button_->interactable()) return;
  const Place place = ShownPlace();
  // No taps until the button has grown to full size.
  button_->SetInteractable(false);
  SetButtonInitScale(place.scale);
  node().SetLocalPosition({node().LocalPosition().x, place.y});
  KillTweens(node());
  Scale(node(), place.scale, kScaleTime).Ease(Ease::OutBack).OnComplete([this] {
    button_->SetInteractable(true);
  });
}

void ButtonPackage::Hide() {
  button_->SetInteractable(false);
  KillTweens(node());
  Scale(node(), 0, kScaleTime).Ease(Ease::InBack);
}

bool ButtonPackage::IsShowing() const {
  const auto isAt = [this](float scale) { return std::abs(node().LocalScale().x - scale) < 1e-4f; };
  // Scale 1 counts as well as the screen's own scale, since SetScale can set either. Partway
  // through a tween the button is mostly neither.
  return isAt(1) || isAt(ShownPlace().scale);
}

void ButtonPackage::SetButtonInitScale(float scale) { button_->initScaleSize = scale; }

void ButtonPackage::SetScale(float scale) {
  KillTweens(node());
  // Show leaves the button off until its tween completes, and that tween has just been killed.
  button_->SetInteractable(true);
  node().SetLocalScale(scale);
}

void ButtonPackage::PlayAnimationNoti() {
  // UpdateMe calls this again and again, so the old pulse must go before a new one starts.
  KillTweens(rectNoti_);
  rectNoti_->SetLocalScale(1);
  Scale(rectNoti_, 1.2f, 0.6f).Loops(kForever, Loop::Yoyo);
}

void ButtonPackage::StopAnimationNoti() {
  KillTweens(rectNoti_);
  Scale(rectNoti_, 0, 0.2f);
}

void ButtonPackage::PlayAnimationBounce() {
  // A running Show or Hide is not disturbed. Two yoyo loops go up to 1.1 and back to where they
  // began.
  if (!IsTweening(node())) Scale(node(), 1.1f, 0.15f).Loops(2, Loop::Yoyo);
}

void ButtonPackage::UpdateMe() {
  timer_ -= Time::Delta();
  if (timer_ > 0) return;
  // The timer starts at 0, so the first update checks at once; a hidden button also waits the full
  // interval before it is looked at again.
  timer_ = UPDATE_EVERY;
  if (!IsShowing()) return;
  if (Packages::I().AnyThingToBuy()) return PlayAnimationNoti();
  StopAnimationNoti();
}

ButtonPackage& BuildButtonPackage(Node& node) {
  const Place place = ShownPlace();
  // Both divisors come back as scales, on the node and on the look: 200 wide at 0.8 becomes 250
  // before the unit change, and is shown at 200 again.
  const Vec2 size = node.Size() / place.scale / kHudPerMenuUnit;
  node.SetLocalScale(0).SetAnchoredY(place.y);

  Node& look = kit::AddBox(node, "Look", {.size = size}).SetLocalScale(kHudPerMenuUnit);
  kit::AddImage(look, kit::FaceOf(kit::Paint::Wood), {.size = size}).raycastTarget = true;
  kit::AddIcon(look, art::icons::brush, {0, 5}, size.y * 0.66f);
  Node& badge = *kit::AddBadge(look).root;
  return node.Add<ButtonPackage>(node.Add<CustomBaseButton>(), badge);
}

}  // namespace tessory
