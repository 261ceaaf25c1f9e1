/*
 * Keeps the progress of one row of items in three lists: a counter for each item, the order of
 * unlocking, and a use flag for each item. The counters decide what is unlocked, while the order
 * list turns a position into an item index. Unlocking and choosing change these lists in memory,
 * and a change lasts beyond the session once the matching save method has run. The loads expect
 * the item lists to be filled already, since they fit stored data to that size.
 */
#include "cosmetics/packages/data/package_data.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/math/random.h"
#include "foundation/util/utilities.h"
#include "platform/log.h"

namespace tessory {
namespace {

constexpr const char* kOrderSuffix = "_unlocked_items";
constexpr const char* kUsingSuffix = "_using_block";

}  // namespace

int PackageData::PositionOf(int index) const {
  const std::vector<int>& order = listItemsUnlocked.list;
  return static_cast<int>(std::ranges::find(order, index) - order.begin());
}

// The counter has to reach a threshold: a Video item priced at 3 is still locked at 2 and opens at
// 3, while other kinds open at 1.
bool PackageData::IsUnlocked2(int index) const {
  if (index < 0 || index >= ItemCount()) return false;
  const bool byVideos = packageBlockTypes[index] == PackageBlockType::Video;
  return GetUnlockState(index) >= (byVideos ? prices[index] : 1);
}

bool PackageData::IsUnlocked(int pos) const {
  return IsPosition(pos) && IsUnlocked2(listItemsUnlocked.list[pos]);
}

bool PackageData::IsForSale(int index) const {
  const PackageBlockType kind = packageBlockTypes[index];
  return kind == PackageBlockType::Coin || kind == PackageBlockType::Video;
}

void PackageData::Unlock(int index) {
  Log::Info("Unlocked block {}", index + 1);
  intergerList.list[index] = 1;
  listItemsUnlocked.list = Utilities::Add(listItemsUnlocked.list, {index});
}

void PackageData::AddVideoCount(int index) {
  ++intergerList.list[index];
  AppendIfUnlocked(index);
}

void PackageData::AppendIfUnlocked(int index) {
  if (IsUnlocked2(index)) listItemsUnlocked.list = Utilities::Add(listItemsUnlocked.list, {index});
}

bool PackageData::AnyUnlockedItems() const {
  return std::ranges::any_of(listItemsUnlocked.list,
                             [this](int index) { return IsUnlocked2(index); });
}

// With items 0, 1 and 3 unlocked, the first locked one is 2, so the result is 1. A locked first
// item would give -1, which is raised to 0.
int PackageData::GetLastUnlockedItems() const {
  for (int index = 0; index < ItemCount(); ++index) {
    if (!IsUnlocked2(index)) return std::max(index - 1, 0);
  }
  return 0;
}

int PackageData::DrawLockedItem(int highestNumber, Random& random) const {
  std::vector<int> locked, reached;
  for (int index = 0; index < ItemCount(); ++index) {
    // An item missing from the order list gets the position UnlockedCount(), which IsPosition
    // rejects, so it counts as locked.
    if (IsPosition(PositionOf(index))) continue;
    locked.push_back(index);
    if (index < highestNumber) reached.push_back(index);
  }
  return random.Pick(reached.empty() ? locked : reached);
}

void PackageData::ToggleUseItem(int pos, bool isUsing) {
  if (IsPosition(pos)) usingBlocks.list[listItemsUnlocked.list[pos]] = isUsing;
}

void PackageData::UseItemOnly(int pos) {
  // Without this check a position outside the list would match nothing in the loop and clear the
  // flag of every unlocked item.
  if (!IsPosition(pos)) return;
  for (int each = 0; each < UnlockedCount(); ++each) ToggleUseItem(each, each == pos);
}

bool PackageData::IsUsingItem(int pos) const {
  return IsPosition(pos) && IsUsingItem2(listItemsUnlocked.list[pos]);
}

bool PackageData::IsUsingItem2(int index) const {
  return index >= 0 && index < std::ssize(usingBlocks.list) && usingBlocks.list[index];
}

int PackageData::GetUsingItem() const {
  for (int index = 0; index < ItemCount(); ++index) {
    if (IsUsingItem2(index)) return index;
  }
  return 0;
}

// With a base price of 100, a step of 50, three unlocked items and one used key, the index is 2
// and the price 200, unless priceMax is lower.
int PackageData::GetCurrentPrice(int usedKey) const {
  return GetCurrentPriceByIdx(std::max(UnlockedCount() - usedKey, 0));
}

int PackageData::GetCurrentPriceByIdx(int idx) const {
  return std::min(priceMax, basePrice + idx * priceIncrease);
}

void PackageData::SaveUnlockedItems() const {
  Prefs().SetString(prefsKeyPath, intergerList.ToJson());
  Prefs().SetString(prefsKeyPath + kOrderSuffix, listItemsUnlocked.ToJson());
}

void PackageData::SaveUsingItems() const {
  Prefs().SetString(prefsKeyPath + kUsingSuffix, usingBlocks.ToJson());
}

bool PackageData::LoadUnlockedItems() {
  std::optional<IntergerList> stored = IntergerList::FromJson(Prefs().GetString(prefsKeyPath));
  if (!stored) return false;
  // A shorter stored list is padded with zeros and a longer one cut, so items added to the row
  // start without stored progress.
  stored->list.resize(ItemCount());
  for (int index = 0; index < ItemCount(); ++index) {
    // What every player starts with stays unlocked.
    int& counter = intergerList.list[index];
    const bool byVideos = packageBlockTypes[index] == PackageBlockType::Video;
    // The stored count is capped first: for a Video item priced at 3, a stored 5 becomes 3 and a
    // stored 2 stays 2.
    counter = std::max(counter, std::min(stored->list[index], byVideos ? prices[index] : 1));
    AppendIfUnlocked(index);
  }
  return true;
}

bool PackageData::LoadUsingItems() {
  std::optional<BoolList> stored =
      BoolList::FromJson(Prefs().GetString(prefsKeyPath + kUsingSuffix));
  if (!stored) return false;
  // This replaces the default flags too, so the result may name locked items or none until the
  // caller reconciles it.
  usingBlocks = std::move(*stored);
  usingBlocks.list.resize(ItemCount());
  return true;
}

}  // namespace tessory
