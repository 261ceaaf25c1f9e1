#pragma once

#include "engine/ui/button.h"

namespace tessory {

// Answers a press on a disabled button with the decline sound.
class ButtonDisable final : public Component {
 public:
  void PlaySoundDisable() const;

  // While this is active, coins are flying and the button stays silent.
  Handle<Node> panelCoin;
};

ButtonDisable& AddButtonDisable(Button& button);

}  // namespace tessory
