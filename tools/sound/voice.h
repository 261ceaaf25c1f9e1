#pragma once

#include "recipe.h"
#include "samples.h"

namespace tessory::sound {

// One note, from its strike until it has died away. `seed` picks the noise.
Samples PlayNote(const Instrument& instrument, const Note& note, unsigned seed);

}  // namespace tessory::sound
