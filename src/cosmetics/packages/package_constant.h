#pragma once

#include "engine/core/math.h"

namespace tessory::PackageConstant {

// Themes, block skins, collections, effects.
inline constexpr int kTabCount = 4;
inline constexpr int kBlocksTab = 1;

inline constexpr int ITEM_PER_PAGE = 6;
inline constexpr int ITEM_PER_PAGE_IN_THEME = 9;
inline constexpr int ITEM_PER_PAGE_IN_EFFECT = 9;

inline constexpr bool USE_PACKAGES = true;
// How many free keys a player ever gets, and the chance that a new block carries one.
inline constexpr int TIME_FREE_KEY = 2;
inline constexpr float KEY_SPAWN_RATIO = 0.05f;

}  // namespace tessory::PackageConstant
