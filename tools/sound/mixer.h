#pragma once

#include "recipe.h"
#include "samples.h"

namespace tessory::sound {

// The finished sound: played, set in its room, trimmed or looped, and levelled with the others.
Channels Mix(const Recipe& recipe);

}  // namespace tessory::sound
