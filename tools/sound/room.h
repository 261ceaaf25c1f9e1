#pragma once

#include <cstddef>

#include "samples.h"

namespace tessory::sound {

// Adds `share` of a soft, wooden reverberation lasting `tail` seconds, and lengthens `samples`
// to hold it. Each `channel` hears a slightly different room, which gives the width.
void AddRoom(Samples& samples, double share, double tail, std::size_t channel);

}  // namespace tessory::sound
