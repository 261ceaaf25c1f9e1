#pragma once

#include "engine/core/node.h"
#include "sdk/ads/ad_network.h"

// `tip` counts up from ad to ad, and picks what is shown.
namespace tessory::sdk {

// Pays after its countdown, and can be closed at any time.
void OpenRewardedAd(size_t tip, Action onEarned, Action onClosed);
// Closes when its countdown ends.
void OpenInterstitialAd(size_t tip, Action onClosed);
// Returns it inactive.
Node& AddBannerAd(BannerEdge edge, Action onClicked);

}  // namespace tessory::sdk
