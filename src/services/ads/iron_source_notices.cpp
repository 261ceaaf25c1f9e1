// What the adapter does with the network's notices.
#include "platform/log.h"
#include "sdk/alerts.h"
#include "sdk/services.h"
#include "services/ads/ads_manager.h"
#include "services/ads/iron_source_adapter.h"
#include "services/ads/session_flag.h"
#include "services/analytics/tracking_manager.h"

namespace tessory {
namespace {

using sdk::AdNotice;

constexpr float kCleanUpDelay = 0.2f;
// Some networks report the reward just after the close.
constexpr float kRewardGrace = 0.5f;

// Empties the slot before the call, so a stored callback runs at most once and may itself store a
// new one. An empty slot is skipped.
void Continue(AdCallback& stored, bool success) {
  if (const AdCallback callback = std::exchange(stored, nullptr)) callback(success);
}

void TrackRevenue(const sdk::ImpressionData& data) {
  if (const auto& hook = AdsManager::I().OnTrackRealTimeRevenue) return hook(data);
  Log::Warn("You need to set Func OnTrackRealTimeRevenue if you want to track realtime revenue");
}

}  // namespace

void IronSourceAdapter::Subscribe() {
  const auto onNotice = [this](AdNotice notice, int errorCode) {
    // Availability goes straight on, on the thread that reported it, and everything else waits for
    // the main thread. InternalEventOnRewardAdsChanged must be set by then, since calling an empty
    // std::function throws.
    if (notice == AdNotice::RewardedAvailable || notice == AdNotice::RewardedUnavailable) {
      return InternalEventOnRewardAdsChanged(notice == AdNotice::RewardedAvailable);
    }
    RunOnMainThread([=, this] { OnNotice(notice, errorCode); });
  };
  const auto onImpression = [](const sdk::ImpressionData& data) {
    // Captures a copy, because the reference may be gone by the time the main thread runs this.
    RunOnMainThread([data] { TrackRevenue(data); });
  };
  PerRun<sdk::Services>().adNetwork->Subscribe({onNotice, onImpression});
}

void IronSourceAdapter::OnNotice(AdNotice notice, int errorCode) {
  TrackingManager& tracking = TrackingManager::I();
  switch (notice) {
    case AdNotice::RewardedOpened: return OnRewardedOpened();
    case AdNotice::RewardedEarned: return OnRewardedEarned();
    case AdNotice::RewardedClosed: return OnRewardedClosed();
    case AdNotice::RewardedShowFailed: return OnRewardedShowFailed();
    case AdNotice::RewardedClicked: return tracking.TrackAdsClick(AdsType::RewardedVideo);
    case AdNotice::RewardedAvailable:
    case AdNotice::RewardedUnavailable: return;

    case AdNotice::InterstitialReady:
      interstitialLoadState_ = AdsLoadState::Loaded;
      return LeaveBreadcrumb("ADS_INTERSTITIAL_LOADED");
    case AdNotice::InterstitialLoadFailed:
      interstitialLoadState_ = AdsLoadState::Error;
      return LeaveBreadcrumb("ADS_INTERSTITIAL_LOAD_FAIL");
    case AdNotice::InterstitialOpened: interstitialShowing_ = true; return;
    case AdNotice::InterstitialShowSucceeded:
      LeaveBreadcrumb("ADS_INTERSTITIAL_SHOW_SUCCESS");
      return tracking.TrackAdsShow(AdsType::Interstitial);
    case AdNotice::InterstitialClicked: return tracking.TrackAdsClick(AdsType::Interstitial);
    case AdNotice::InterstitialClosed: StartRoutine(OnInterstitialClosed()); return;
    case AdNotice::InterstitialShowFailed:
      StartRoutine(OnInterstitialShowFailed(errorCode));
      return;

    case AdNotice::BannerLoaded: return OnBannerLoaded();
    case AdNotice::BannerLoadFailed:
      bannerLoadState_ = AdsLoadState::Error;
      return LeaveBreadcrumb("ADS_BANNER_LOAD_FAIL");
    case AdNotice::BannerClicked:
      // Undoes the clear made when a full-screen ad was shown.
      SessionFlag::Enable() = true;
      return tracking.TrackAdsClick(AdsType::Banner);
  }
}

void IronSourceAdapter::OnRewardedOpened() {
  LeaveBreadcrumb("ADS_REWARD_OPEN");
  TrackingManager::I().TrackAdsShow(AdsType::RewardedVideo);
  // A reward reported after the last video's grace ran out leaves its mark set, and this video
  // must not be paid for it.
  haveRewarded_ = false;
  // interstitialShowing_ is set too, so the interstitial request loop holds off while the video
  // plays.
  interstitialShowing_ = rewardedVideoShowing_ = true;
}

void IronSourceAdapter::OnRewardedEarned() {
  haveRewarded_ = true;
  // Before the close this only leaves the mark, and OnRewardedClosed pays.
  if (rvAdClosedTriggered_) DeliverReward();
}

void IronSourceAdapter::OnRewardedClosed() {
  AdsManager::I().ResumeGame();
  if (!videoRewardCallback_) return;
  LeaveBreadcrumb("ADS_REWARD_CLOSE");
  rvAdClosedTriggered_ = true;
  if (haveRewarded_) return DeliverReward();
  // A reward 0.3 s after the close still pays; one at 0.7 s comes too late, as the caller got
  // false at 0.5 s.
  rewardGrace_ = CallAfter(kRewardGrace, [this] { EndRewardedVideo(false); });
}

void IronSourceAdapter::OnRewardedShowFailed() {
  LeaveBreadcrumb("ADS_REWARD_SHOW_FAIL");
  PerRun<sdk::Services>().alerts->Show(
      "Oops!", "There is no rewarded video available at this moment.", "OK");
  AdsManager::I().ResumeGame();
  EndRewardedVideo(false);
}

void IronSourceAdapter::DeliverReward() {
  // Tracked first, because the callback may show another video, which overwrites rewardReason_.
  TrackingManager::I().TrackAdsComplete(AdsType::RewardedVideo, rewardReason_);
  EndRewardedVideo(true);
}

// The marks clear first, since the continuation may ask for the next video.
void IronSourceAdapter::EndRewardedVideo(bool rewarded) {
  // A timer left running would end the next video as unrewarded.
  rewardGrace_.Stop();
  haveRewarded_ = rvAdClosedTriggered_ = interstitialShowing_ = rewardedVideoShowing_ = false;
  Continue(videoRewardCallback_, rewarded);
}

Routine IronSourceAdapter::OnInterstitialClosed() {
  // The caller goes on at once, while the marks are cleared 0.2 s later.
  Continue(interstitialEndCallback_, true);
  co_await RealSeconds(kCleanUpDelay);
  TrackingManager::I().TrackAdsComplete(AdsType::Interstitial, intersReason_);
  interstitialShowing_ = false;
  interstitialLoadState_ = AdsLoadState::Idle;
  AdsManager::I().ResumeGame();
}

Routine IronSourceAdapter::OnInterstitialShowFailed(int errorCode) {
  // The player never left, so no return will set this again.
  SessionFlag::Enable() = true;
  Continue(interstitialEndCallback_, false);
  LeaveBreadcrumb("ADS_INTERSTITIAL_SHOW_FAIL");
  // Error code 7 gives AdShowFail_7_7.
  TrackingManager::I().TrackShowInterFail(fmt::format("AdShowFail_{0}_{0}", errorCode));
  co_await RealSeconds(kCleanUpDelay);
  AdsManager::I().ResumeGame();
  interstitialShowing_ = false;
  // Loads the next ad right away instead of leaving it to the request loop's next pass.
  LoadInterstitial();
}

void IronSourceAdapter::OnBannerLoaded() {
  LeaveBreadcrumb("ADS_BANNER_LOADED");
  const Action& hook = AdsManager::I().OnBannerLoaded;
  hook ? hook() : Log::Warn("Action OnBannerLoaded must be set if your game use banner border");
  TrackingManager::I().TrackAdsShow(AdsType::Banner);
  // Must come before ShowAdsBanner, which reports the banner as shown only in this state.
  bannerLoadState_ = AdsLoadState::Loaded;
  // ShowAdsBanner makes its own network calls; the wrapper is here to catch what they throw. A
  // hidden banner stays loaded.
  if (bannerVisibility_ && !TryAdNetwork([this](sdk::AdNetwork&) { ShowAdsBanner(); })) {
    bannerLoadState_ = AdsLoadState::Error;
  }
}

}  // namespace tessory
