/*
 * Adds looks, sound, vibration and a press report to the engine's Button. Down and enter lead to
 * ShowPressed, up and exit to ShowReleased. looksPressed_ joins the two, so the release look plays
 * only after a pressed one.
 */
#include "foundation/ui/custom_base_button.h"

#include "engine/gfx/graphic.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/game_hooks.h"
#include "foundation/util/utilities.h"

namespace tessory {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kFadeDuration = 0.1f;

}  // namespace

void CustomBaseButton::OnPointerDown(const Pointer& pointer) {
  Button::OnPointerDown(pointer);
  ShowPressed();
}

void CustomBaseButton::OnPointerUp(const Pointer& pointer) {
  Button::OnPointerUp(pointer);
  ShowReleased();
  const std::string& name = buttonName.empty() ? HandlerName() : buttonName;
  if (!name.empty()) Hooks().buttonPressed(name);
}

void CustomBaseButton::Vibrate() const {
  if (vibrate) Utilities::VibrateWeak();
}

void CustomBaseButton::ShowPressed() {
  if (!IsInteractable()) return;
  looksPressed_ = true;
  if (enableSound) AudioManager::PlayEffect("button");
  Vibrate();
  // The dip is relative to the resting scale: a button resting at 1.5 shrinks to 1.38.
  Show(hoverColor, initScaleSize * kPressedScale);
}

// Also when it stopped working under the finger, or it would stay pressed in for good.
void CustomBaseButton::ShowReleased() {
  // Taking the flag down here means that an exit followed by an up animates the release once.
  if (std::exchange(looksPressed_, false)) Show(releaseColor, initScaleSize);
}

void CustomBaseButton::Show(Color tint, float scale) {
  if (enableColorTint) CrossFadeTint(*this, tint, kFadeDuration);
  if (enableBounce) Scale(visual_ ? *visual_ : node(), scale, kFadeDuration);
}

void CrossFadeTint(Component& owner, Color tint, float seconds) {
  owner.node().ForEach<Graphic>([&](Graphic& graphic) {
    // The starting tint is copied when the fade begins. Read inside the function, it would be the
    // value that the fade itself had just changed.
    Animate(graphic, 0, 1, seconds,
            [&graphic, from = graphic.tint, tint](float t) { graphic.tint = Lerp(from, tint, t); });
  });
}

}  // namespace tessory
