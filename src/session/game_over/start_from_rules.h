#pragma once

#include "foundation/constant.h"

// Which start points a player has, and what they cost.
namespace tessory {

// The index of the highest start point that is not above the number, and at least the first.
constexpr int GetNearestStartFrom(int number) {
  return number >= Constant::START_FROM_LEVEL3 ? 2 : number >= Constant::START_FROM_LEVEL2 ? 1 : 0;
}

// In coins, for the second or the third point.
constexpr int StartPrice(int index, Mode mode) {
  using namespace Constant;
  if (mode == Mode::Endless) {
    return index == 2 ? START_FROM_LEVEL3_COIN_PRICE_ENDLESS : START_FROM_LEVEL2_COIN_PRICE_ENDLESS;
  }
  return index == 2 ? START_FROM_LEVEL3_COIN_PRICE : START_FROM_LEVEL2_COIN_PRICE;
}

// The point that is chosen when the screen opens.
constexpr int PreselectedStartPoint(int defaultIndex, int highestNumber, bool useCoin,
                                    bool isVideoAvailable) {
  const int reached = GetNearestStartFrom(highestNumber);
  if (useCoin) return Constant::START_FROM_ARR[reached < defaultIndex ? reached : defaultIndex];
  return Constant::START_FROM_ARR[isVideoAvailable && reached >= defaultIndex ? defaultIndex : 0];
}

}  // namespace tessory
