#pragma once

#include <vector>

#include "engine/gfx/sprite.h"
#include "foundation/record/save_load_item_data.h"

namespace tessory {

class TableEntry;

inline constexpr int kBonusDays = 7;
inline constexpr int kLastBonusDay = kBonusDays - 1;

struct DailyItemData {
  ItemPrefsEntry item;
  int quantity = 0;
  Sprite icon;
};

// What each day of the streak pays.
struct DailyBonusData {
  // As data/daily_bonus.json ships it.
  static DailyBonusData Load();
  static DailyBonusData Read(const TableEntry& table);

  // How many coins fly to the counter for that amount.
  int CoinsInFlight(int amount) const { return amount * 20 / (2 * dataItems.back().quantity) + 8; }

  std::vector<DailyItemData> dataItems;
  // For a claim with a video.
  int bonusFactor = 2;
};

}  // namespace tessory
