#pragma once

namespace tessory {

// Takes play up where a compliment interrupted it: the booster in use goes on, or else the
// countdown does.
void ReturnToGame();

}  // namespace tessory
