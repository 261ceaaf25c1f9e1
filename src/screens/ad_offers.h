#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"

// How every screen shows an ad, with the book-keeping that always follows one.
namespace tessory {

// Of the interstitials and of the ad breaks.
void RestartCoolDowns();

// A video that paid restarts both cool-downs and counts towards the daily goal; then `onWatched`
// runs. If there is none, or it fails or is closed early, `onMissed` runs. Exactly one of them
// does.
void OfferVideo(std::string placement, Action onWatched, Action onMissed = {});

// `next` runs when the ad has closed, or at once if none may be shown. One that ran restarts both
// cool-downs.
void OfferInterstitial(std::string placement, std::function<void(bool shown)> next,
                       bool showLoading = true);

}  // namespace tessory
