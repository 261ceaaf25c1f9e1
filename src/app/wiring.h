#pragma once

namespace tessory {

// Connects the hooks through which the foundation and the services reach the game.
void ConnectHooks();

}  // namespace tessory
