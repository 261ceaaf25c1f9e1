/*
 * Opens the game's store page, at an address put together from two settings, and records the
 * player's rating once.
 */
#include "screens/rating_cotroller.h"

#include "engine/core/device.h"
#include "foundation/record/game_data.h"
#include "platform/machine.h"
#include "platform/storage/settings.h"
#include "platform/system.h"

namespace tessory::RatingCotroller {

std::string StorePageUrl() {
  const platform::Settings& settings = Device().settings;
  const std::string store = settings.GetString("promotion.storeHost");
  if (store.empty()) return {};
  // The host stands unchanged before "/store", so the setting needs its scheme and no slash at its
  // end.
  return store + "/store/apps/details?id=" + settings.GetString("AppsflyerSettings.packageId");
}

void Rate() {
  RedirectRate();
  if (GameData::IsRated()) return;
  GameData::Rate();
  GameData::UpdatePanelShowRate();
}

void RedirectRate() {
  if (const std::string url = StorePageUrl(); !url.empty()) Device().system.OpenUrl(url);
}

}  // namespace tessory::RatingCotroller
