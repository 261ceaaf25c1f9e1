/*
 * Shows a prize chest as closed or open and as lit or dark, and plays its opening. SetLight keeps
 * the glow, the shadow and the rocking in step. The rocking turns the inner node while the opening
 * shakes and scales the outer one, so the two motions do not fight over one transform.
 */
#include "rewards/goals/chest.h"

#include "art/fx.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/animator.h"

namespace tessory {
namespace {

constexpr ShakeOptions kRattle{.strength = 3, .vibrato = 20, .randomness = 45, .fadeOut = false};

// One round is five swings of 0.09 seconds and a pause of 0.9, or 1.35 seconds. It begins and ends
// upright, so the loop has no jump.
Tween Rock(Node& chest) {
  chest.SetLocalAngle(0);
  const Sequence rocking(chest);
  for (float angle : {7.f, -7.f, 5.f, -3.f, 0.f}) {
    rocking.Append(RotateTo(chest, angle, 0.09f).Ease(Ease::InOutQuad));
  }
  return rocking.AppendInterval(0.9f).Loops(kForever);
}

// Only straightens the chest, which the rocking may have left at an angle; there is nothing to
// play.
Tween Rest(Node& chest) {
  chest.SetLocalAngle(0);
  return {};
}

}  // namespace

void Chest::SetQuantity(int quantity, bool disableShadow) {
  quantity_ = quantity;
  disableShadow_ = disableShadow;
  // Only ever turns the shadow off. After a change back to false, it returns with the next
  // HideLight.
  if (disableShadow) view_.rectShadow->SetActive(false);
}

void Chest::SetLight(bool on) {
  isHighlighting_ = on;
  view_.anim->Play(on ? "Shake" : "IdleStop");
  view_.imgLight->SetActive(on);
  // The shadow gives way to the glow, and stays off for good where it is disabled.
  view_.rectShadow->SetActive(!on && !disableShadow_);
}

void Chest::SetChestOpen(bool open) {
  view_.imageChest->SetActive(!open);
  view_.imageChestOpen->SetActive(open);
}

Routine Chest::Open(Action callback) {
  const Tween shake = ShakePosition(view_.rect, 1, kRattle).Ease(Ease::OutQuart).Speed(0.1f);
  // The shake starts at a tenth of its speed and is driven faster while the chest swells alongside
  // it.
  Animate(*this, 0.1f, 1.2f, 1.3f, [shake](float speed) { shake.Speed(speed); });
  Scale(view_.rect, 1.2f, 1.1f);
  co_await shake;
  // The chest snaps back to its normal size before the pictures change, and the callback runs only
  // once it is open.
  co_await Scale(view_.rect, 1, 0.05f);
  SetChestOpen(true);
  if (callback) callback();
}

Chest& AddChest(Node& parent, Sprite closed, Sprite open, Vec2 at, float size) {
  Chest::View view;
  view.button = kit::AddBareButton(parent, {at, {size, size}});
  Node& content = *view.button.content;
  view.imgLight = kit::AddRays(content, {0, -0.04f * size}, 1.9f * size, 1);
  view.imgLight->SetColor(Color::Hex(0xFFA514));
  Image& shadow = kit::AddImage(content, art::fx::glow, {{0, -0.4f * size}, {1.2f * size, 22}});
  shadow.SetColor(kit::kOutline.WithAlpha(0.55f));
  view.rectShadow = shadow.node();
  view.rect = kit::AddBox(content, "Chest");
  view.rectChest = kit::AddBox(*view.rect, "Icon", {.size = {size, size}});
  view.imageChest = kit::AddIcon(*view.rectChest, closed, {0, 0}, size);
  view.imageChestOpen = kit::AddIcon(*view.rectChest, open, {0, 0}, size);
  view.anim = view.rectChest->Add<Animator>();
  view.anim->Define("Shake", [icon = view.rectChest] { return Rock(*icon); });
  view.anim->Define("IdleStop", [icon = view.rectChest] { return Rest(*icon); });

  Chest& chest = view.button->node().Add<Chest>(view);
  chest.SetChestOpen(false);
  // Plays "IdleStop", so the animations must have been defined by now.
  chest.HideLight();
  return chest;
}

}  // namespace tessory
