#pragma once

#include <string>
#include <vector>

#include "cosmetics/looks/color_data.h"
#include "cosmetics/packages/data/stored_list.h"
#include "engine/gfx/sprite.h"

namespace tessory {

class Random;

// How an item is unlocked.
enum class PackageBlockType { Coin = 0, Video = 1, Free = 2, ComingSoon = 3 };

// A row of items with their looks and prices, and what the player has unlocked and uses of them.
// An `index` names an item; a `pos` is a place in the order in which items were unlocked.
struct PackageData {
  int ItemCount() const { return static_cast<int>(intergerList.list.size()); }
  int UnlockedCount() const { return static_cast<int>(listItemsUnlocked.list.size()); }
  // UnlockedCount() for an item that is still locked.
  int PositionOf(int index) const;

  // ---- Unlocking.

  bool IsUnlocked2(int index) const;
  bool IsUnlocked(int pos) const;
  int GetUnlockState(int index) const { return intergerList.list[index]; }
  // Whether the item, or the slot of a block skin, has to be paid for.
  bool IsForSale(int index) const;
  void Unlock(int index);
  void AddVideoCount(int index);
  bool IsUnlockedAll() const { return UnlockedCount() == ItemCount(); }
  int RemainingItemNotUnlockedYet() const { return ItemCount() - UnlockedCount(); }
  bool AnyUnlockedItems() const;
  // The last of the unbroken run of unlocked items from the first; 0 when all are unlocked.
  int GetLastUnlockedItems() const;
  // A locked item at random: one of the first `highestNumber` while any of those is left. The
  // package must not be complete.
  int DrawLockedItem(int highestNumber, Random& random) const;

  // ---- Using.

  void ToggleUseItem(int pos, bool isUsing);
  void UseItemOnly(int pos);
  bool IsUsingItem(int pos) const;
  bool IsUsingItem2(int index) const;
  // The first item in use; 0 when there is none.
  int GetUsingItem() const;

  // ---- Prices.

  // Items that free keys unlocked do not raise the price.
  int GetCurrentPrice(int usedKey = 0) const;
  int GetCurrentPriceByIdx(int idx) const;

  // ---- The preference store. A load says whether it found a sound list, and fits it to the items.

  void SaveUnlockedItems() const;
  void SaveUsingItems() const;
  bool LoadUnlockedItems();
  bool LoadUsingItems();

  std::string itemName;
  std::string prefsKeyPath = "packages/blocks/";
  // A theme's background, a number's block, or a collection's icon.
  std::vector<Sprite> sprite;

  std::vector<PackageBlockType> packageBlockTypes;
  // In coins for a collection item, in videos for a Video item.
  std::vector<int> prices;
  int basePrice = 0;
  int priceIncrease = 0;
  int priceMax = 9'999'999;

  // For each item: 1 once unlocked, or the videos watched.
  IntergerList intergerList;
  IntergerList listItemsUnlocked;
  BoolList usingBlocks;

  // Themes and effects.
  std::vector<Sprite> spriteIcons;
  std::vector<Sprite> spriteIconsBlur;
  // Themes.
  std::vector<Sprite> spriteBlocksBackground;
  std::vector<float> alphas;
  std::vector<Sprite> boosterLocks;
  // Collections.
  std::vector<std::string> titles;
  std::vector<std::string> tips;
  // Block skins.
  Sprite cover;
  ColorData colorData;
  ColorData particleColorsData;
  bool isHintSquare = false;

 private:
  bool IsPosition(int pos) const { return pos >= 0 && pos < UnlockedCount(); }
  void AppendIfUnlocked(int index);
};

}  // namespace tessory
