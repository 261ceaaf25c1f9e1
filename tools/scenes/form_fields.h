/*
 * Builds a text field on a card image.
 */
#pragma once

#include "art/ui.h"
#include "engine/kit/kit.h"
#include "engine/ui/text_field.h"

namespace tessory {

inline TextField& AddTextField(Node& parent, std::string placeholder, const kit::Box& box) {
  Image& ground = kit::AddImage(parent, art::ui::card, box);
  // Lets the card take the touches.
  ground.raycastTarget = true;
  // A box of 440 by 60 leaves the label 420 by 40.
  Text& label = kit::AddText(ground.node(), "", kit::Ink(24), {{0, 2}, box.size - 20.f});
  return ground.node().Add<TextField>(label, std::move(placeholder));
}

}  // namespace tessory
