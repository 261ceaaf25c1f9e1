/*
 * Ties a button's declined presses to a sound that depends on the coin panel.
 */
#include "screens/widgets/button_disable.h"

#include "foundation/audio/audio_manager.h"

namespace tessory {

void ButtonDisable::PlaySoundDisable() const {
  // An unset panelCoin counts as inactive, so the sound plays.
  if (!panelCoin || !panelCoin->IsActive()) AudioManager::PlayEffect("ui_decline");
}

ButtonDisable& AddButtonDisable(Button& button) {
  ButtonDisable& disable = button.node().Add<ButtonDisable>();
  button.declined.Connect(disable, [&disable] { disable.PlaySoundDisable(); });
  return disable;
}

}  // namespace tessory
