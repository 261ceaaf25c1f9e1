#pragma once

// Our own ads, which show tips about the game.
namespace tessory::sdk {

struct Services;

// For tools: ads load and show, none is to be had, or they load and then fail to show.
enum class AdsMode { Normal, None, Fail };

void InstallLocalAds(Services& services);
void SetLocalAdsMode(AdsMode mode);

}  // namespace tessory::sdk
