#pragma once

namespace tessory {

// Gives the kit the game's button, and rich text its gradient and its inline pictures.
void InstallGameTheme();

}  // namespace tessory
