#pragma once

#include <array>

#include "foundation/game_types.h"

namespace tessory {

class TableEntry;

struct ShopBoosterItem {
  int boosterQuantity = 0;
  int boosterPrice = 0;
};

// The shop's offers: a group of rows for each booster, whose last row is paid with a video.
struct ShopData {
  static constexpr std::array kGroups{BoosterType::FreezeTime, BoosterType::RemoveAllConnector};
  static constexpr size_t kCoinRows = 3;
  using Group = std::array<ShopBoosterItem, kCoinRows + 1>;

  static ShopData Read(const TableEntry& table);

  std::array<Group, kGroups.size()> shopBoosterItems;
};

}  // namespace tessory
