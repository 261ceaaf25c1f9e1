#pragma once

#include <string>

#include "engine/math/math.h"

// What the shop shares with the screens that lead to it.
namespace tessory {

class PanelCoin;

void OpenShop(std::string location);

// Credits a watched video's coins, and flies them from that point of the world into the counter.
void PayVideoCoins(Vec2 from, PanelCoin& counter);

}  // namespace tessory
