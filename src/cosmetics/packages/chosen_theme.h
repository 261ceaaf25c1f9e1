#pragma once

#include <array>

#include "engine/gfx/sprite.h"

namespace tessory {

// The picture behind the board and the board's cell of the theme in use, as stored, without
// waking the packages screen that applies them.
std::array<Sprite, 2> ChosenThemeSprites();

}  // namespace tessory
