// What the adapter asks of the network.
#include "services/ads/iron_source_adapter.h"

#include "platform/log.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "services/ads/ads_manager.h"
#include "services/ads/session_flag.h"

namespace tessory {
inline namespace ServiceKit {
namespace {

using sdk::AdNetwork;
using sdk::AdUnit;

// A banner load that has lasted through this many requests is taken to be stuck.
constexpr int kRequestsBeforeRestart = 3;
constexpr float kInsuredSeconds = 20;

AdNetwork& Network() { return *PerRun<sdk::Services>().adNetwork; }

void ReportBanner(bool shown) {
  if (const auto& hook = AdsManager::I().EventOnBannerAdsChanged) hook(shown);
}

}  // namespace

// Runs the call at once and turns a std::exception into a logged warning and false; other
// exception types pass through.
bool TryAdNetwork(const std::function<void(AdNetwork&)>& call) {
  try {
    call(Network());
    return true;
  } catch (const std::exception& error) {
    Log::Warn("The ad network failed: {}", error.what());
    return false;
  }
}

void LeaveBreadcrumb(std::string_view text) {
  PerRun<sdk::Services>().crashReporter->LeaveBreadcrumb(text);
}

void IronSourceAdapter::Init(AdapterConfig config) {
  Log::Info("IronSource version : {}", Network().Version());
  // Stored before the network starts, because the call below and InitBanner read the app id from
  // config_.
  BaseAdsAdapter::Init(std::move(config));
  TryAdNetwork([this](AdNetwork& network) {
    const bool withBanner = AdsManager::I().showBanner;
    std::vector units{AdUnit::RewardedVideo, AdUnit::Interstitial};
    if (withBanner) units.push_back(AdUnit::Banner);
    network.Initialize(config_->AppId, units);
    if (!withBanner) network.HideBanner();
  });
  Subscribe();
  Network().TrackNetworkState(true);
}

// The network loads rewarded videos by itself.
void IronSourceAdapter::StartAdsThread(Switches status) {
  BaseAdsAdapter::StartAdsThread(status);
  // A rewarded loop started by the base leaves at its next look at this switch.
  adsEnable_[static_cast<int>(AdsType::RewardedVideo)] = false;
}

void IronSourceAdapter::OnApplicationPause(bool paused) {
  TryAdNetwork([paused](AdNetwork& network) { network.OnApplicationPause(paused); });
}

bool IronSourceAdapter::IsInterstitialAvailable() const { return Network().IsInterstitialReady(); }

bool IronSourceAdapter::ShowAdsInterstitial(AdCallback callback, std::string reason) {
  // On a refusal the callback is dropped unrun, so the caller has to act on the false.
  if (!IsInterstitialAvailable() || !TryAdNetwork(&AdNetwork::ShowInterstitial)) {
    AdsManager::I().ResumeGame();
    return false;
  }
  intersReason_ = std::move(reason);
  interstitialEndCallback_ = std::move(callback);
  SessionFlag::Enable() = false;
  return true;
}

void IronSourceAdapter::RequestInterstitialAds() {
  if (!IsInterstitialAvailable() && interstitialLoadState_ != AdsLoadState::Downloading)
    LoadInterstitial();
}

void IronSourceAdapter::LoadInterstitial() {
  // Downloading lasts until a notice reports the outcome. An immediate failure becomes Error,
  // which makes the request loop wait 6 s before it goes on.
  interstitialLoadState_ =
      TryAdNetwork(&AdNetwork::LoadInterstitial) ? AdsLoadState::Downloading : AdsLoadState::Error;
}

bool IronSourceAdapter::IsRewardedVideoAvailable() const {
  return Network().IsRewardedVideoAvailable();
}

bool IronSourceAdapter::ShowAdsReward(AdCallback callback, std::string reason) {
  if (!IsRewardedVideoAvailable() || !TryAdNetwork(&AdNetwork::ShowRewardedVideo)) return false;
  // The last video's caller may still be waiting out the grace.
  if (rvAdClosedTriggered_) EndRewardedVideo(false);
  // Stored only after the old video has ended, because EndRewardedVideo empties the callback slot
  // and would take the new one with it.
  rewardReason_ = std::move(reason);
  videoRewardCallback_ = std::move(callback);
  SessionFlag::Enable() = false;
  return true;
}

Routine IronSourceAdapter::CRAdsRewardInsurance() {
  co_await RealSeconds(kInsuredSeconds);
  // Only sets the mark; the callback still waits for the video to close.
  if (rewardedVideoShowing_) haveRewarded_ = true;
}

sdk::BannerEdge IronSourceAdapter::AdapterBannerPosition(BannerPosition position) {
  using enum BannerPosition;
  // The corners keep only their edge: TopLeft gives Top, while BottomRight and Center give Bottom.
  const bool isTop = position == Top || position == TopLeft || position == TopRight;
  return isTop ? sdk::BannerEdge::Top : sdk::BannerEdge::Bottom;
}

void IronSourceAdapter::SetBannerPosition(BannerPosition position) {
  BaseAdsAdapter::SetBannerPosition(position);
  RequestBannerAds();
}

void IronSourceAdapter::ShowAdsBanner() {
  BaseAdsAdapter::ShowAdsBanner();
  Network().DisplayBanner();
  // A banner still loading is not reported yet; OnBannerLoaded calls this method again once it is
  // there.
  if (bannerLoadState_ == AdsLoadState::Loaded) ReportBanner(true);
}

void IronSourceAdapter::HideAdsBanner() {
  // The cleared visibility also keeps a banner that loads later from being shown.
  BaseAdsAdapter::HideAdsBanner();
  Network().HideBanner();
  ReportBanner(false);
}

bool IronSourceAdapter::IsBannerStateLoadingOrLoaded() const {
  return bannerLoadState_ == AdsLoadState::Downloading || bannerLoadState_ == AdsLoadState::Loaded;
}

void IronSourceAdapter::RequestBannerAds() {
  // Take a load that never ends, with the count at 0: the first request starts it and the next two
  // only count 1 and 2. The fourth reaches 3, rebuilds the banner and loads again in the same
  // call, because the reset to Idle lets it past the check below.
  if (bannerLoadState_ == AdsLoadState::Downloading &&
      ++downloadingCount_ == kRequestsBeforeRestart) {
    downloadingCount_ = 0;
    InitBanner();
    ResetBannerState();
  }
  if (IsBannerStateLoadingOrLoaded()) return;
  LeaveBreadcrumb("ADS_BANNER_REQUEST");
  const bool asked = TryAdNetwork(
      [this](AdNetwork& network) { network.LoadBanner(AdapterBannerPosition(bannerPosition_)); });
  bannerLoadState_ = asked ? AdsLoadState::Downloading : AdsLoadState::Error;
}

void IronSourceAdapter::InitBanner() {
  // One guard covers all three calls, so a failure in one skips the rest.
  TryAdNetwork([this](AdNetwork& network) {
    network.DestroyBanner();
    network.Initialize(config_->AppId, {AdUnit::Banner});
    network.HideBanner();
  });
}

}  // namespace ServiceKit
}  // namespace tessory
