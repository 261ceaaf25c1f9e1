/*
 * Ties items to their stored names and keeps their quantities as ints in the preference store. An
 * item's enum value is its index in kItemNames, and both NameOf and ParseItemKey rely on that
 * order. Changes read the present count, add to it, clamp and write back.
 */
#include "foundation/record/save_load_item_data.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/device.h"
#include "foundation/game_hooks.h"
#include "platform/log.h"

namespace tessory {
namespace {

constexpr int kStartingCoins = 100;
constexpr std::array<std::string_view, 4> kItemNames{"coin", "refill_time", "increase_value",
                                                     "remove_all_connection"};

}  // namespace

std::string_view NameOf(ItemKey item) { return kItemNames.at(static_cast<size_t>(item)); }

std::optional<ItemKey> ParseItemKey(std::string_view name) {
  const auto found = std::ranges::find(kItemNames, name);
  if (found == kItemNames.end()) return std::nullopt;
  return static_cast<ItemKey>(found - kItemNames.begin());
}

// Has to run again whenever itemKey is changed, or key and defaultValue still describe the former
// item.
void ItemPrefsEntry::UpdateValue() {
  key = NameOf(itemKey);
  defaultValue = itemKey == ItemKey::coin ? kStartingCoins : 0;
}

namespace SaveLoadItemData {

int GetItemQuantity(std::string_view key, int defaultValue) {
  return Prefs().GetInt(key, defaultValue);
}
void SetItemQuantity(std::string_view key, int value) { Prefs().SetInt(key, value); }
void ResetQuantity(std::string_view key) { SetItemQuantity(key, 0); }

void AddItemQuantity(std::string_view key, int amount, int defaultValue) {
  Log::Info("{} {} to {}", amount < 0 ? "Subtract" : "Add", std::abs(amount), key);
  if (amount < 0 && key == NameOf(ItemKey::coin)) Hooks().coinsSpent(-amount);
  // The 64-bit sum cannot overflow before the clamp. A stock of 3 with an amount of -5 makes -2
  // and is stored as 0. A missing key counts from its default, so spending 30 of the starting
  // coins stores 70.
  const int64_t sum = int64_t{GetItemQuantity(key, defaultValue)} + amount;
  SetItemQuantity(key,
                  static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

int GetItemQuantity(const ItemPrefsEntry& item) {
  return GetItemQuantity(item.key, item.defaultValue);
}

void AddItemQuantity(const ItemPrefsEntry& item, int amount) {
  AddItemQuantity(item.key, amount, item.defaultValue);
}

}  // namespace SaveLoadItemData
}  // namespace tessory
