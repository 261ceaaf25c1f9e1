#pragma once

#include "cosmetics/page_type.h"

// What the purchases of all four tabs share.
namespace tessory {

inline constexpr const char* kPackagePlacement = "package_block";

// Whether the coins cover the price. If not, the player is sent to the shop.
bool CheckCoins(int price);
// Counts the unlock towards that tab's daily goal, and takes the coins.
void PayForItem(PageType tab, int price);

}  // namespace tessory
