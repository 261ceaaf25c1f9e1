#pragma once

#include "engine/core/node.h"

namespace tessory {

// Applies the developer switches to the main scene. With the shipped settings it adds nothing.
void AddCheatPanel(Node& scene);

// Prints the frame rate in the top left corner.
void AddFrameRateOverlay(Node& scene);

}  // namespace tessory
