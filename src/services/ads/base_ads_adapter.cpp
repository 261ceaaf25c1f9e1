/*
 * Keeps ads loaded by running one request loop per ad kind. StartAdsThread starts or stops the
 * loops by their switches, and a loop repeats its kind's pass while its switch is on. The
 * interstitial and rewarded passes wait until no ad is showing or ready, request one and wait out
 * the download; the banner pass requests first and then sleeps.
 */
#include "services/ads/base_ads_adapter.h"

#include "engine/timing/time.h"
#include "services/ads/ads_manager.h"

namespace tessory {
namespace {

constexpr float waitTime = 6;
constexpr float preventTime = 2;
constexpr float preventTimeReward = 2.3f;
constexpr float kOfflineWait = 30;

}  // namespace

void BaseAdsAdapter::StartAdsThread(Switches status) {
  if (!config_) return;
  for (size_t kind = 0; kind < status.size(); ++kind) {
    // A switch that keeps its value leaves its loop running undisturbed.
    if (std::exchange(adsEnable_[kind], status[kind]) == status[kind]) continue;
    adsThreadHolder_[kind].Stop();
    if (status[kind])
      adsThreadHolder_[kind] = StartRoutine(CRAutoRequestThread(static_cast<AdsType>(kind)));
  }
}

void BaseAdsAdapter::AddRewardCallback(AdCallback next) {
  // Each call wraps the callback stored so far, so added ones run in the order they came.
  videoRewardCallback_ = [first = std::move(videoRewardCallback_),
                          next = std::move(next)](bool rewarded) {
    if (first) first(rewarded);
    next(rewarded);
  };
}

Routine BaseAdsAdapter::CRAutoRequestThread(AdsType kind) {
  const int index = static_cast<int>(kind);
  // Staggers the first requests: with a delay of 10 the banner starts at 10 s and the interstitial
  // at 12 s.
  if (kind != AdsType::RewardedVideo) co_await Seconds(config_->AdsFirstDelayTime + 2 * index);
  while (adsEnable_[index]) {
    if (kind == AdsType::Banner) co_await BannerPass();
    if (kind == AdsType::Interstitial) co_await InterstitialPass();
    if (kind == AdsType::RewardedVideo) co_await RewardedPass();
  }
}

Routine BaseAdsAdapter::BannerPass() {
  RequestBannerAds();
  const bool isStale = !AdsManager::HasInternet() && IsBannerStateLoadingOrLoaded();
  if (isStale) ResetBannerState();
  // 32 s after a stale banner is reset, otherwise 8 s.
  co_await Seconds((isStale ? kOfflineWait : waitTime) + preventTime);
}

Routine BaseAdsAdapter::InterstitialPass() {
  const int64_t firstFrame = Time::Frame();
  while (interstitialShowing_) co_await Seconds(preventTime);
  while (IsInterstitialAvailable()) co_await Seconds(preventTime);
  RequestInterstitialAds();
  while (InterstitialLoadState() == AdsLoadState::Downloading) co_await Seconds(preventTime);
  if (InterstitialLoadState() == AdsLoadState::Error) co_await Seconds(waitTime);
  // Without any wait so far the pass would end in its own frame, and a repeating loop could freeze
  // the game.
  if (Time::Frame() == firstFrame) co_await Seconds(preventTime);
}

Routine BaseAdsAdapter::RewardedPass() {
  while (rewardedVideoShowing_) co_await Seconds(preventTimeReward);
  while (IsRewardedVideoAvailable()) co_await Seconds(preventTimeReward);
  RequestRewardAds();
  while (RewardedVideoLoadState() == AdsLoadState::Downloading) co_await Seconds(preventTimeReward);
  if (RewardedVideoLoadState() == AdsLoadState::Error) co_await Seconds(waitTime);
  co_await Seconds(preventTime);
}

}  // namespace tessory
