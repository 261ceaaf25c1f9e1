/*
 * Plays the sounds and haptic ticks of controls, with one effect for a press that works and
 * another for one that is declined.
 */
#include "foundation/ui/tap_sounds.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/game_hooks.h"

namespace tessory {

void ButtonTapSound::OnPointerDown(const Pointer&) {
  if (playSoundByDefault) AudioManager::PlayEffect("button");
  if (vibrateByDefault) VibrateManager::Haptic(platform::HapticKind::LightImpact);
}

void CustomButtonBehavior::OnClick() const {
  AudioManager::PlayEffect(interactable ? "button" : "ui_decline");
}

void CustomClick::PlaySoundDisable() const {
  // `panelCoin` may be left unset, so the handle is tested before it is used.
  if (Hooks().isPackageListDragging() || (panelCoin && panelCoin->IsActive())) return;
  AudioManager::PlayEffect("ui_decline");
}

}  // namespace tessory
