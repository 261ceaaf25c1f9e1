/*
 * Stores the chosen block package and the log of free unlocks in the preferences, with nothing
 * cached in between.
 */
#include <algorithm>

#include "cosmetics/packages/page_view_block_mgr.h"

namespace tessory {
namespace {

constexpr std::string_view kChosenPackageKey = "packages/blocks/skin/";
constexpr std::string_view kFreeKeysKey = "PACKAGE.TIME_FREE_KEY";

// The package's name for each free unlock.
StringList LoadFreeKeys() {
  // A missing or unreadable log counts as empty.
  return StringList::FromJson(Prefs().GetString(kFreeKeysKey)).value_or(StringList{});
}

}  // namespace

int PageViewBlockMgr::GetCurrentSkin() { return Prefs().GetInt(kChosenPackageKey, -1); }
void PageViewBlockMgr::SetCurrentSkin(int skin) { Prefs().SetInt(kChosenPackageKey, skin); }

int PageViewBlockMgr::GetUsedKeyUnlockFree(std::string_view skinName) {
  const std::vector<std::string> names = LoadFreeKeys().list;
  // Repeated names are what is counted: for a log of A, B, A, the package A gives 2 and "ALL"
  // gives 3. No package may itself be named "ALL".
  return static_cast<int>(skinName == "ALL" ? std::ssize(names)
                                            : std::ranges::count(names, skinName));
}

void PageViewBlockMgr::AddUsedKeyUnlockFree(std::string skinName) {
  StringList names = LoadFreeKeys();
  names.list.push_back(std::move(skinName));
  Prefs().SetString(kFreeKeysKey, names.ToJson());
}

void PageViewBlockMgr::ClearKeyUnlockFree() { Prefs().DeleteKey(kFreeKeysKey); }

}  // namespace tessory
