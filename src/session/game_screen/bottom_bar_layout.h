#pragma once

#include <array>

#include "engine/math/math.h"

namespace tessory {

// The places and sizes of the bottom bar's buttons, in the units of the in-game bars.
struct BottomBarLayout {
  static constexpr std::array X_POSITION_BOOSTERS_NORMAL{248.f, 404.f};
  static constexpr std::array Y_POSITION_BOOSTERS_NORMAL{-736.f, -733.46f};
  // The two places to the right of the push-row button.
  static constexpr float kSecondPlaceX = -240.2f;
  static constexpr float kThirdPlaceX = -82;

  // A screen of 9:16 or wider has little room under the board, and gets smaller buttons.
  explicit BottomBarLayout(Vec2 screen) : isWide(screen.x * 16 >= screen.y * 9) {}

  Vec2 BoosterPosition(size_t slot) const {
    const float shift = slot == 0 ? 0 : (isWide ? 12 : 7);
    return {X_POSITION_BOOSTERS_NORMAL[slot] + shift,
            Y_POSITION_BOOSTERS_NORMAL[slot] + (isWide ? 19 : 5)};
  }
  float BoosterScale() const { return isWide ? 0.65f : 0.8f; }
  Vec2 PushRowPosition() const { return {-398, isWide ? -712 : -737.5f}; }
  float PushRowScale() const { return isWide ? 0.8f : 0.9f; }
  Vec2 PackagePosition() const { return {kSecondPlaceX, isWide ? -720 : -737.5f}; }

  bool isWide;
};

}  // namespace tessory
