#pragma once

namespace tessory {

// The countdown of a restored game, from what was left of it and the interval of that game. After
// a long break, or with too little left, it starts afresh. More than the interval is damage, which
// would hold a dial that never moves, and gets the interval.
float RestoredCountdown(float saved, bool isRecent, float interval);

}  // namespace tessory
