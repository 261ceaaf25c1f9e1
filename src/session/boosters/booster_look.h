#pragma once

#include "art/icons.h"
#include "foundation/game_types.h"
#include "foundation/sorting_layers.h"

// What the boosters' screens and effects have in common.
namespace tessory {

constexpr Sprite IconOf(BoosterType type) {
  switch (type) {
    case BoosterType::FreezeTime: return art::icons::clock;
    case BoosterType::RemoveAllConnector: return art::icons::saw;
    default: return art::icons::raise;
  }
}

namespace sorting {

inline constexpr Sorting kTip = kBoosterOverlay + -1;
// These are above the blocks that an overlay lifts.
inline constexpr Sorting kLiftedBoosterButton = kBoosterOverlay + 20;
inline constexpr Sorting kTipPointer = kBoosterOverlay + 30;
inline constexpr Sorting kBoosterFlight = kBoosterOverlay + 40;

}  // namespace sorting
}  // namespace tessory
