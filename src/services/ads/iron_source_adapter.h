#pragma once

#include "sdk/ads/ad_network.h"
#include "services/ads/base_ads_adapter.h"

namespace tessory {
inline namespace ServiceKit {

// Turns the ad network's notices into continuations, load states and reports.
class IronSourceAdapter final : public BaseAdsAdapter {
 public:
  void Init(AdapterConfig config) override;
  void StartAdsThread(Switches status) override;
  void SetBannerPosition(BannerPosition position) override;
  void ShowAdsBanner() override;
  void HideAdsBanner() override;
  bool ShowAdsInterstitial(AdCallback callback, std::string reason) override;
  bool ShowAdsReward(AdCallback callback, std::string reason) override;
  bool IsInterstitialAvailable() const override;
  bool IsRewardedVideoAvailable() const override;

  static sdk::BannerEdge AdapterBannerPosition(BannerPosition position);
  // Counts a video that has been on screen for 20 s as earned.
  Routine CRAdsRewardInsurance();

  void OnApplicationPause(bool paused) override;

 private:
  AdsLoadState InterstitialLoadState() const override { return interstitialLoadState_; }
  void RequestBannerAds() override;
  void RequestInterstitialAds() override;
  void ResetBannerState() override { bannerLoadState_ = AdsLoadState::Idle; }
  bool IsBannerStateLoadingOrLoaded() const override;
  void InitBanner();
  void LoadInterstitial();

  // iron_source_notices.cpp
  void Subscribe();
  void OnNotice(sdk::AdNotice notice, int errorCode);
  void OnRewardedOpened();
  void OnRewardedEarned();
  void OnRewardedClosed();
  void OnRewardedShowFailed();
  void DeliverReward();
  void EndRewardedVideo(bool rewarded);
  Routine OnInterstitialClosed();
  Routine OnInterstitialShowFailed(int errorCode);
  void OnBannerLoaded();

  AdsLoadState bannerLoadState_ = AdsLoadState::Idle;
  AdsLoadState interstitialLoadState_ = AdsLoadState::Idle;
  int downloadingCount_ = 0;
  // A reward needs both, in either order.
  bool haveRewarded_ = false;
  bool rvAdClosedTriggered_ = false;
  RoutineHandle rewardGrace_;
};

// For iron_source_*.cpp. The network may throw from any call; false when it did.
bool TryAdNetwork(const std::function<void(sdk::AdNetwork&)>& call);
void LeaveBreadcrumb(std::string_view text);

}  // namespace ServiceKit
}  // namespace tessory
