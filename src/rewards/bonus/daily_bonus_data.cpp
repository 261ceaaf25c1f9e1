/*
 * Turns the daily bonus table into DailyBonusData and checks it on the way, so that the rules of
 * the table stand beside the code that reads it.
 */
#include "rewards/bonus/daily_bonus_data.h"

#include "foundation/table.h"

namespace tessory {

DailyBonusData DailyBonusData::Load() { return Read(TableEntry::Load("daily_bonus.json")); }

DailyBonusData DailyBonusData::Read(const TableEntry& table) {
  DailyBonusData data{.bonusFactor = table["bonusFactor"].AsInt()};
  table["bonusFactor"].Require(data.bonusFactor >= 2, "must be at least 2");
  int dayBefore = 0;
  for (const TableEntry& day : table["days"].Items()) {
    const int quantity = day["quantity"].AsInt();
    // Amounts that rise from above 0 make the last day's the largest and never zero, and
    // CoinsInFlight divides by it.
    day["quantity"].Require(quantity > dayBefore, "must be above 0 and above the day before");
    // The cells and the flight show nothing else.
    day["item"].Require(ParseItemKey(day["item"].AsString()) == ItemKey::coin, "must be coin");
    data.dataItems.push_back({ItemKey::coin, quantity, day["icon"].AsSprite()});
    dayBefore = quantity;
  }
  // The view and the pop-up index dataItems by day up to kBonusDays without checking its size.
  table["days"].Require(data.dataItems.size() == kBonusDays, "must hold seven days");
  return data;
}

}  // namespace tessory
