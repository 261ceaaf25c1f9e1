/*
 * Turns the flat list of shop rows into one group for each booster, checking the count and every
 * row on the way.
 */
#include "screens/shop/shop_data.h"

#include "foundation/table.h"

namespace tessory {

ShopData ShopData::Read(const TableEntry& table) {
  constexpr size_t kRows = kCoinRows + 1;
  const TableEntry list = table["shopBoosterItems"];
  const std::vector<TableEntry> rows = list.Items();
  list.Require(rows.size() == kGroups.size() * kRows, "must have four rows for each booster");

  ShopData data;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ShopBoosterItem item{rows[i]["boosterQuantity"].AsInt(), rows[i]["boosterPrice"].AsInt()};
    rows[i].Require(item.boosterQuantity > 0, "must grant something");
    rows[i].Require(item.boosterPrice > 0 || i % kRows == kCoinRows, "must have a price");
    // Row 6 of the list lands in group 1 at place 2. Place 3 is the video's, which may cost
    // nothing.
    data.shopBoosterItems[i / kRows][i % kRows] = item;
  }
  return data;
}

}  // namespace tessory
