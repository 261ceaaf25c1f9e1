#pragma once

#include <array>

namespace tessory {

// One of the two coloured bars that the needle swings over, in distances from its centre.
struct MultiplierBar {
  // From 5 in the middle down to 2. A band includes its left edge.
  constexpr int MultiplierAt(float x) const {
    int multiplier = 5;
    for (const float edge : levels) {
      if (x >= edge || x < -edge) --multiplier;
    }
    return multiplier;
  }

  float moveLimit;
  std::array<float, 3> levels;
};

inline constexpr std::array<MultiplierBar, 2> kMultiplierBars{
    {{170.6f, {37.6f, 95, 149}}, {163.41f, {22.8f, 76.5f, 135}}}};

// An option that names no bar means the first.
constexpr int MultiplierBarIndex(int option) { return option == 1 ? 1 : 0; }

constexpr int FlyingCoinsForClaim(int amount) { return amount < 10 ? 5 : amount < 15 ? 8 : 13; }
constexpr int FlyingCoinsForBonus(int amount) { return amount < 90 ? 8 : amount < 200 ? 13 : 17; }

}  // namespace tessory
