#pragma once

#include "engine/math/math.h"

namespace tessory::PackageConstant {

// Themes, block skins, collections, effects.
inline constexpr int kTabCount = 4;
inline constexpr int kBlocksTab = 1;

// By the selected tab, then by the tab that is placed.
inline constexpr float TEXT_TITLE_POSITION[kTabCount][kTabCount]{{-158.2f, -40.0f, 68.9f, 179.1f},
                                                                 {-165.1f, -47.1f, 68.9f, 179.1f},
                                                                 {-165.1f, -56.1f, 61.0f, 179.1f},
                                                                 {-165.1f, -56.1f, 51.5f, 169.5f}};
inline constexpr Vec2 EXCLAMATION_POINT_POSITION[kTabCount][kTabCount]{
    {{-115, 355}, {-3, 347}, {106, 347}, {216, 347}},
    {{-127.1f, 348.9f}, {-3, 347}, {106, 347}, {216, 347}},
    {{-127.1f, 348.9f}, {-19.2f, 348.9f}, {103.5f, 353.7f}, {216, 347}},
    {{-127.1f, 348.9f}, {-19.2f, 348.9f}, {89.7f, 348.1f}, {214.3f, 357.6f}}};

inline constexpr int ITEM_PER_PAGE = 6;
inline constexpr int ITEM_PER_PAGE_IN_THEME = 9;
inline constexpr int ITEM_PER_PAGE_IN_EFFECT = 9;

inline constexpr bool USE_PACKAGES = true;
// How many free keys a player ever gets, and the chance that a new block carries one.
inline constexpr int TIME_FREE_KEY = 2;
inline constexpr float KEY_SPAWN_RATIO = 0.05f;

}  // namespace tessory::PackageConstant
