/*
 * Shifts, scales and tints a button's visual as the pointer presses, leaves, comes back and lets
 * go. Start records the resting position from which later shifts are measured, so it must run
 * before the first press. pressedDown_ is set only by a press that began on a working button, so a
 * finger sliding in from elsewhere changes nothing.
 */
#include "foundation/ui/advanced_button.h"

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/ui/custom_base_button.h"
#include "platform/log.h"

namespace tessory {
namespace MaroviLibs::UIComponent {

constexpr float kFeedbackSeconds = 0.1f;

void AdvancedButton::Start() {
  if (!graphic_) {
    if (isShadowLike) Log::Error("{}", node().Parent()->Name());
    return;
  }
  originPos_ = graphic_->AnchoredPosition();
  if (isScalable) graphic_->SetLocalScale(initScale);
}

void AdvancedButton::OnPointerDown(const Pointer&) {
  // On a disabled button the flag stays clear, yet Press still runs to play the inactive sound.
  pressedDown_ = IsInteractable();
  Press();
}

void AdvancedButton::OnPointerEnter(const Pointer&) {
  if (pressedDown_) Press();
}

void AdvancedButton::OnPointerExit(const Pointer&) {
  // The flag is kept, so sliding back in presses the button again.
  if (pressedDown_) Show(false);
}

void AdvancedButton::OnPointerUp(const Pointer&) {
  if (std::exchange(pressedDown_, false)) Show(false);
}

void AdvancedButton::Vibrate() const { VibrateManager::Haptic(platform::HapticKind::LightImpact); }

bool AdvancedButton::IsInteractable() const {
  const Button* button = node().Get<Button>();
  return button && button->IsInteractable();
}

void AdvancedButton::Press() {
  if (!IsInteractable()) {
    if (canPlaySoundInActive) PlaySound(false);
    return;
  }
  if (canPlaySoundActive) PlaySound(true);
  if (canVibrate) Vibrate();
  Show(true);
}

void AdvancedButton::Show(bool pressed) {
  if (canTintGraphics) CrossFadeTint(*this, pressed ? tintColor : kWhite, kFeedbackSeconds);
  if (!graphic_) return;
  // Measuring from originPos_ keeps repeated presses from drifting: with yOffset 22, a resting y
  // of 10 goes to -12 and back to 10.
  if (isShadowLike) graphic_->SetAnchoredPosition(originPos_ - Vec2{0, pressed ? yOffset : 0});
  if (isScalable) Scale(graphic_, pressed ? scaleTo : initScale, kFeedbackSeconds);
}

}  // namespace MaroviLibs::UIComponent

void CustomAdvancedButton::PlaySound(bool) { AudioManager::PlayEffect("ui_decline"); }

}  // namespace tessory
