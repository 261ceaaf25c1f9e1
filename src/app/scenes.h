#pragma once

#include "engine/core/template.h"

namespace tessory {

// The launch screen, and what lives for the whole run.
Template LaunchScene();
// The board and every screen. Objects wake, start and are ticked in the order they are added.
Template MainScene();

}  // namespace tessory
