#include "app/wiring.h"

#include "foundation/game_hooks.h"

namespace tessory {

void ConnectHooks() {}

}  // namespace tessory
