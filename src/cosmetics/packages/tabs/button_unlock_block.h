#pragma once

#include <string_view>

#include "engine/kit/kit.h"

namespace tessory {

// The block-skin tab's one button. Like all of the kit's, it is grey while it does not work.
struct ButtonUnlockBlock {
  void SetActiveButtonUnlockBlock(bool isActive) const { button->SetInteractable(isActive); }
  void SetTextPrice(int price) const;
  void SetTextTitle(std::string_view str) const { TxtPrice().SetText(str); }
  Text& TxtPrice() const { return *button.label; }

  kit::PushButton button;
  // Overrides its sorting to stand above the screen's shield.
  Handle<Canvas> canvas;
};

}  // namespace tessory
