#pragma once

#include <optional>
#include <string_view>

namespace tessory {

// What the game sells, rewards and spends. Each is stored under its name.
enum class ItemKey { coin = 0, refill_time = 1, increase_value = 2, remove_all_connection = 3 };

std::string_view NameOf(ItemKey item);
std::optional<ItemKey> ParseItemKey(std::string_view name);

// How a table or a button says which item it affects.
struct ItemPrefsEntry {
  ItemPrefsEntry(ItemKey item = ItemKey::coin) : itemKey(item) { UpdateValue(); }
  void UpdateValue();

  std::string_view key;
  ItemKey itemKey;
  int defaultValue = 0;
};

// Quantities in the preference store: coins, booster stocks and a few counters.
namespace SaveLoadItemData {

int GetItemQuantity(std::string_view key, int defaultValue = 0);
void SetItemQuantity(std::string_view key, int value);
void ResetQuantity(std::string_view key);
// A negative amount spends. The result is never below 0.
void AddItemQuantity(std::string_view key, int amount, int defaultValue = 0);

int GetItemQuantity(const ItemPrefsEntry& item);
void AddItemQuantity(const ItemPrefsEntry& item, int amount);

}  // namespace SaveLoadItemData
}  // namespace tessory
