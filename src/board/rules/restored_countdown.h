#pragma once

namespace tessory {

// The countdown of a restored game, from what was left of it, the interval of that game and the
// longest interval of its mode. After a long break, or with too little left, it starts afresh.
// A dial keeps the start that it ran from while a higher number shortens the interval, so anything
// up to the longest interval is a game's own value and is kept. Only more than that is damage,
// which would hold a dial that never moves, and gets the interval.
float RestoredCountdown(float saved, bool isRecent, float interval, float longest);

}  // namespace tessory
