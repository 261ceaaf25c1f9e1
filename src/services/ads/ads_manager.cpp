/*
 * Shows interstitials, rewarded videos and banners through one adapter, and pauses the game for
 * the first two. An interstitial has to pass the limits of AdsLimiter and an availability check
 * before it reaches the adapter, and a refusal on the way reports false and resumes the game. An
 * ad that the adapter accepts restarts both cool-downs. The adapter is made in Init, which SetData
 * calls after reading the saved count, so no ad can show before that.
 */
#include "services/ads/ads_manager.h"

#include <nlohmann/json.hpp>

#include "engine/timing/time.h"
#include "foundation/dev/cheat_manager.h"
#include "foundation/ui/restore_panel.h"
#include "platform/log.h"
#include "platform/storage/settings.h"
#include "platform/system.h"
#include "services/ads/ads_limiter.h"
#include "services/ads/iron_source_adapter.h"
#include "services/analytics/tracking_manager.h"

namespace tessory {
namespace {

constexpr float kLoadingSeconds = 0.75f;
constexpr float kBannerPollSeconds = 2;
constexpr char kViewedField[] = "RewardAdsViewed";

// Both at once, so that any full-screen ad also holds off the other kind of break.
void RestartCoolDowns() {
  AdsLimiter::I().ResetLimitInter(AdsLimitType::Normal);
  AdsLimiter::I().ResetLimitInter(AdsLimitType::AdBreak);
}

}  // namespace

void AdsManager::ShowInterstitial(AdCallback callback, std::string placement, bool showLoading,
                                  bool) {
  const bool isLoading = RestorePanel::I().IsStarted();
  if (!AdsLimiter::I().CanShowInter(AdsLimitType::Level))
    return Refuse(callback, "CanShowInter_false");
  if (isLoading) return Refuse(callback, "LoadingIsStarted");
  // The empty reason keeps this refusal out of the tracking. The callback still gets false.
  if (!AdsLimiter::I().CanShowInter(AdsLimitType::Normal)) return Refuse(callback, "");
  if (!IsInterstitialAvailabie()) return Refuse(callback, "InterNotAvailable");

  LastLocationShowAds = placement;
  if (!showLoading) return ShowInterstitial01(callback, placement);
  StartRoutine(ShowAfterLoading(std::move(callback), std::move(placement)));
}

// Takes its arguments by value, since the coroutine goes on after its caller has returned and
// references could dangle by then.
Routine AdsManager::ShowAfterLoading(AdCallback callback, std::string placement) {
  RestorePanel::I().Show("LOADING...");
  co_await RealSeconds(kLoadingSeconds);
  // Hidden before the ad is asked for. As long as the panel counts as started, ShowInterstitial
  // refuses further requests.
  RestorePanel::I().InstantHide();
  ShowInterstitial01(callback, placement);
}

void AdsManager::ShowInterstitial01(const AdCallback& callback, const std::string& placement) {
  if (!adapter_ || !adapter_->ShowAdsInterstitial(callback, placement))
    return Refuse(callback, "Adapter");
  // Reached only if the adapter took the ad, so a failed attempt costs no new wait.
  RestartCoolDowns();
  PauseGameAtBackground();
}

// Resumes the game even where nothing had paused it, so EventResumeGame must bear being called
// without a pause before it.
void AdsManager::Refuse(const AdCallback& callback, std::string reason) {
  if (!reason.empty()) TrackingManager::I().TrackShowInterFail(std::move(reason));
  if (callback) callback(false);
  ResumeGame();
}

// Pauses before asking the adapter, and undoes that if it declines. In that case this method does
// not call the callback itself; the caller learns of it from the returned false.
bool AdsManager::ShowRewardVideo(AdCallback callback, std::string placement) {
  PauseGameAtBackground();
  if (!adapter_ || !adapter_->ShowAdsReward(std::move(callback), placement)) {
    ResumeGame();
    return false;
  }
  LastLocationShowAds = std::move(placement);
  RestartCoolDowns();
  adapter_->AddRewardCallback([this](bool rewarded) { OnRewardAdsViewed(rewarded); });
  return true;
}

void AdsManager::OnRewardAdsViewed(bool rewarded) {
  if (!rewarded) return;
  ++rewardAdsViewed_;
  DataChanged = true;
}

bool AdsManager::HasInternet() { return Device().system.IsNetworkReachable(); }

void AdsManager::ShowBanner() {
  if (!adapter_) return;
  OnShowBanner ? OnShowBanner() : Log::Warn("Set OnShowBanner if you want to show banner border");
  adapter_->ShowAdsBanner();
}

void AdsManager::HideBanner() {
  OnHideBanner ? OnHideBanner() : Log::Warn("Set OnHideBanner if you want to hide banner border");
  if (adapter_) adapter_->HideAdsBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
  if (adapter_) adapter_->SetBannerPosition(position);
}

Routine AdsManager::C_ShowBanner() {
  while (!IsBannerReady) co_await RealSeconds(kBannerPollSeconds);
  ShowBanner();
}

// The flag does more than its name says: while it is set, Update does not advance the cool-downs.
void AdsManager::PauseGameAtBackground() {
  if (EventPauseGameOnBackground) EventPauseGameOnBackground();
  audioPaused_ = true;
}

void AdsManager::ResumeGame() {
  if (EventResumeGame) EventResumeGame();
  audioPaused_ = false;
}

void AdsManager::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData("ads", *this); }

std::string AdsManager::GetData() const {
  return nlohmann::json{{kViewedField, rewardAdsViewed_}}.dump();
}

void AdsManager::SetData(std::string_view json) {
  constexpr int kMostViews = 1'000'000'000;
  const auto record = nlohmann::json::parse(json, nullptr, false);
  const auto viewed = record.find(kViewedField);
  // Text that does not parse gives a discarded value, in which find reports the end. A count of 7
  // is kept, while -1, 2.5, a string or a number from a billion up becomes 0. The bound also makes
  // sure that the count fits an int.
  const bool isValid =
      viewed != record.end() && viewed->is_number_unsigned() && *viewed < kMostViews;
  rewardAdsViewed_ = isValid ? viewed->get<int>() : 0;
  // A count that had to be replaced is marked as changed.
  DataChanged = !isValid;
  // Has to come before the next line, which uses the adapter without a check.
  Init();
  adapter_->StartAdsThread({true, true, true});
}

void AdsManager::Init() {
  if (adapter_) return;
  adapter_ = node().AddChild("AdsAdapter").Add<IronSourceAdapter>();
  // Set before the adapter's Init, so that a change of availability reported during it is not
  // missed.
  adapter_->InternalEventOnRewardAdsChanged = [this](bool available) {
    isRewardedVideoAvailable_ = available;
  };
  adapter_->Init({.AppId = Device().settings.GetString("ads.appKey")});
  adapter_->SetBannerPosition(BannerPosition::Bottom);
}

void AdsManager::Update() {
  // With a time factor of 10, a cool-down of 30 seconds is over after 3.
  if (!audioPaused_) AdsLimiter::I().OnUpdate(Time::Delta() * CheatManager::Flags().timeFactor);
}

void AdsManager::OnApplicationPause(bool paused) {
  // The system may end a paused app without further notice, so this can be the last chance to
  // save.
  if (paused) SaveGameManager::I().Save();
}

}  // namespace tessory
