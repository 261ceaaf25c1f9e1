#pragma once

#include "foundation/game_types.h"

namespace tessory {

// Makes `mode` the stored and the played one, with its goal, its milestones and its base skin. The
// caller lets the screens re-read their looks, with StateManager::UpdateTheme.
void PrepareMode(Mode mode);

}  // namespace tessory
