#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "services/ads/ads_type.h"

namespace tessory {
inline namespace ServiceKit {

using AdCallback = std::function<void(bool success)>;

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdapterConfig {
  std::string AppId;
  // Seconds before the request loops' first request.
  float AdsFirstDelayTime = 10;
};

// Stands between the ads facade and one ad network, and keeps an ad of each kind loaded.
class BaseAdsAdapter : public Component {
 public:
  enum class AdsLoadState { Idle, Downloading, Loaded, Error };
  // By AdsType.
  using Switches = std::array<bool, 3>;

  virtual void Init(AdapterConfig config) { config_ = std::move(config); }
  // Starts and stops the request loops.
  virtual void StartAdsThread(Switches status);

  virtual void SetBannerPosition(BannerPosition position) { bannerPosition_ = position; }
  virtual void ShowAdsBanner() { bannerVisibility_ = true; }
  virtual void HideAdsBanner() { bannerVisibility_ = false; }
  // Each says whether the network took the ad.
  virtual bool ShowAdsInterstitial(AdCallback callback, std::string reason) = 0;
  virtual bool ShowAdsReward(AdCallback callback, std::string reason) = 0;
  // Runs after the continuation of the video on screen, with the same value.
  void AddRewardCallback(AdCallback next);

  virtual bool IsInterstitialAvailable() const = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  bool RewardedVideoShowing() const { return rewardedVideoShowing_; }

  std::function<void(bool available)> InternalEventOnRewardAdsChanged;

 protected:
  virtual AdsLoadState InterstitialLoadState() const = 0;
  virtual AdsLoadState RewardedVideoLoadState() const { return AdsLoadState::Idle; }
  virtual void RequestBannerAds() = 0;
  virtual void RequestInterstitialAds() = 0;
  virtual void RequestRewardAds() {}
  virtual void ResetBannerState() = 0;
  virtual bool IsBannerStateLoadingOrLoaded() const = 0;

  std::optional<AdapterConfig> config_;
  Switches adsEnable_{};
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  bool bannerVisibility_ = true;

  // Of the ads on screen.
  AdCallback videoRewardCallback_, interstitialEndCallback_;
  std::string rewardReason_, intersReason_;
  bool interstitialShowing_ = false;
  bool rewardedVideoShowing_ = false;

 private:
  Routine CRAutoRequestThread(AdsType kind);
  Routine BannerPass();
  Routine InterstitialPass();
  Routine RewardedPass();

  std::array<RoutineHandle, 3> adsThreadHolder_;
};

}  // namespace ServiceKit
}  // namespace tessory
