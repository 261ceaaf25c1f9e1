#pragma once

#include "engine/tween/tween.h"

// How the pieces of both bars come and go. Each takes over from the one before it.
namespace tessory::bar {

inline constexpr float kSeconds = 0.25f;
// Between one piece and the next.
inline constexpr float kStagger = 0.08f;

inline Tween PopIn(Node& piece, float delay, float scale = 1) {
  KillTweens(piece);
  return Scale(piece, scale, kSeconds).Ease(Ease::OutBack).Delay(delay);
}

inline Tween PopOut(Node& piece, float delay) {
  KillTweens(piece);
  return Scale(piece, 0, kSeconds).Ease(Ease::InBack).Delay(delay);
}

}  // namespace tessory::bar
