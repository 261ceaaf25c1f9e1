/*
 * Builds the starting state of the four tabs from the JSON tables, before any stored progress is
 * applied. Themes, collections and effects share ReadChoices, which makes a single package and
 * calls a reader for the looks of each item. Block skins take another path: each entry of the tab
 * becomes a package of its own, whose item count comes from the sprites of the skin it names. Both
 * paths go through ReadPackage, which sizes the lists of kinds, prices, counters and use flags
 * alike, so that one index fits them all.
 */
#include <algorithm>
#include <array>

#include "cosmetics/looks/skin.h"
#include "cosmetics/packages/data/packages_data.h"
#include "foundation/table.h"

namespace tessory {
namespace {

// In the order of PackageBlockType.
constexpr std::array<std::string_view, 4> kKindNames{"Coin", "Video", "Free", "ComingSoon"};
// The tab shows the tenth number of a package as its sample.
constexpr int kFewestBlocks = 10;

TableEntry LoadTab(std::string_view tab) { return TableEntry::Load("packages.json")[tab]; }

// The place of the name in kKindNames becomes the enum value, so "Video" at place 1 gives
// PackageBlockType::Video. An unknown name would give 4, which is no kind, hence the check before
// the cast.
PackageBlockType ReadKind(const TableEntry& entry) {
  const auto name = std::ranges::find(kKindNames, entry.AsString());
  entry.Require(name != kKindNames.end(), "must be Coin, Video, Free or ComingSoon");
  return static_cast<PackageBlockType>(name - kKindNames.begin());
}

int ReadAmount(const TableEntry& entry) {
  entry.Require(entry.AsInt() >= 0, "must not be negative");
  return entry.AsInt();
}

// With every item locked and sold for coins.
PackageData ReadPackage(const TableEntry& entry, size_t itemCount) {
  PackageData package;
  package.prefsKeyPath = entry["key"].AsString();
  package.basePrice = ReadAmount(entry["basePrice"]);
  package.priceIncrease = ReadAmount(entry["priceIncrease"]);
  // Without this entry the default ceiling of PackageData stays in force.
  if (entry.Has("priceMax")) package.priceMax = ReadAmount(entry["priceMax"]);
  package.packageBlockTypes.resize(itemCount, PackageBlockType::Coin);
  package.prices.resize(itemCount);
  package.intergerList.list.resize(itemCount);
  package.usingBlocks.list.resize(itemCount);
  return package;
}

// A tab of one package whose first item is the player's from the start.
PackagesData ReadChoices(std::string_view tab, void (*readLooks)(const TableEntry&, PackageData&)) {
  const TableEntry entry = LoadTab(tab);
  const std::vector<TableEntry> items = entry["items"].Items();
  // The defaults set below write to item 0, so the list must not be empty either.
  entry["items"].Require(items.size() >= 2, "must offer a choice");

  PackageData package = ReadPackage(entry, items.size());
  package.itemName = entry["name"].AsString();
  for (size_t index = 0; index < items.size(); ++index) {
    const TableEntry& item = items[index];
    // An item without a kind keeps Coin from ReadPackage, and one without a price keeps 0.
    if (item.Has("kind")) package.packageBlockTypes[index] = ReadKind(item["kind"]);
    if (item.Has("price")) package.prices[index] = ReadAmount(item["price"]);
    // The readers append to their lists, so each must add exactly one element per item to keep
    // index n pointing at the looks of item n.
    readLooks(item, package);
  }
  package.intergerList.list[0] = 1;
  package.listItemsUnlocked.list = {0};
  package.usingBlocks.list[0] = true;
  return {.packageDatas = {std::move(package)}};
}

PackageData ReadBlockSkin(const TableEntry& entry, const TableEntry& skins) {
  const TableEntry looks = skins[entry["skin"].AsString()];
  Skin skin = Skin::Read(looks);
  looks.Require(std::ssize(skin.sprites) >= kFewestBlocks, "must have at least ten blocks");

  // The count has to be read before the sprites are moved out of the skin below. Unlike in
  // ReadChoices, no item is unlocked or in use at the start.
  PackageData package = ReadPackage(entry, skin.sprites.size());
  package.itemName = looks["name"].AsString();
  package.cover = looks["cover"].AsSprite();
  package.sprite = std::move(skin.sprites);
  package.colorData = std::move(skin.colors);
  package.particleColorsData = std::move(skin.blockColors);
  package.isHintSquare = skin.hintSquare.front();
  return package;
}

void ReadIcons(const TableEntry& item, PackageData& package) {
  package.spriteIcons.push_back(item["icon"].AsSprite());
  package.spriteIconsBlur.push_back(item["cover"].AsSprite());
}

}  // namespace

PackagesData PackagesThemesData() {
  return ReadChoices("themes", [](const TableEntry& item, PackageData& package) {
    ReadIcons(item, package);
    package.sprite.push_back(item["background"].AsSprite());
    package.spriteBlocksBackground.push_back(item["cell"].AsSprite());
    package.alphas.push_back(item["cellAlpha"].AsFloat());
    package.boosterLocks.push_back(item["lock"].AsSprite());
  });
}

PackagesData PackagesBlocksData() {
  const TableEntry blocks = LoadTab("blocks");
  const TableEntry skins = TableEntry::Load("skins.json");
  // PackagesData hands out its current and last package by reference, which needs at least one in
  // the list.
  blocks.Require(!blocks.Items().empty(), "must not be empty");
  return {.packageDatas =
              blocks.List([&](const TableEntry& entry) { return ReadBlockSkin(entry, skins); }),
          .usesEveryUnlockedItem = true};
}

PackagesData PackagesCollectionData() {
  return ReadChoices("collection", [](const TableEntry& item, PackageData& package) {
    package.sprite.push_back(item["icon"].AsSprite());
    package.titles.push_back(item["title"].AsString());
    package.tips.push_back(item["tip"].AsString());
  });
}

// The two icon lists are the only looks an effect has here; its sprite list stays empty.
PackagesData PackagesEffectsData() { return ReadChoices("effects", ReadIcons); }

}  // namespace tessory
