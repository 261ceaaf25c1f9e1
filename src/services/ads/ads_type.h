/*
 * Numbers the ad kinds from 0, so they can index per-kind arrays.
 */
#pragma once

namespace tessory {

enum class AdsType { Banner, Interstitial, RewardedVideo };

}  // namespace tessory
