#pragma once

#include <string>

// The game's page in the store, whose address is the setting "promotion.storeHost".
namespace tessory::RatingCotroller {

// Empty without a store.
std::string StorePageUrl();
// Opens the page and remembers that the player has rated.
void Rate();
void RedirectRate();

}  // namespace tessory::RatingCotroller
