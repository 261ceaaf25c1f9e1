#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/core/singleton.h"
#include "foundation/record/save_game_manager.h"
#include "services/ads/base_ads_adapter.h"

namespace tessory {
namespace sdk {
struct ImpressionData;
}
inline namespace ServiceKit {

// The one way in which the game shows ads. It is also the save section "ads", and starts when that
// section is handed back.
class AdsManager final : public AutoSceneSingleton<AdsManager>, public ISaveData {
 public:
  // The continuation gets true after the ad has closed, and false when it was refused or failed.
  void ShowInterstitial(AdCallback callback, std::string placement, bool showLoading = true,
                        bool showStateNoAds = false);
  // The continuation gets true for a video watched to its reward, and false for one that failed or
  // was closed early. Without a video ready it never runs, and the answer is false.
  bool ShowRewardVideo(AdCallback callback, std::string placement);
  bool IsRewardAvailable() const { return adapter_ && isRewardedVideoAvailable_; }
  bool IsInterstitialAvailabie() const { return adapter_ && adapter_->IsInterstitialAvailable(); }
  bool IsRewardShowing() const { return adapter_ && adapter_->RewardedVideoShowing(); }
  int GetRewardAdsViewNumber() const { return rewardAdsViewed_; }
  static bool HasInternet();

  void ShowBanner();
  void HideBanner();
  void SetBannerPosition(BannerPosition position);
  // Shows the banner once IsBannerReady is set.
  Routine C_ShowBanner();

  // From an ad's start to its end the sound counts as paused and the cool-downs stand still.
  void PauseGameAtBackground();
  void ResumeGame();
  bool IsAudioPaused() const { return audioPaused_; }

  std::string GetData() const override;
  void SetData(std::string_view json) override;
  void RegisterSaveData() override;

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveGameManager::I().Save(); }

  Action OnShowBanner, OnHideBanner, OnBannerLoaded;
  Action EventPauseGameOnBackground, EventResumeGame;
  std::function<void(bool)> EventOnBannerAdsChanged;
  std::function<void(const sdk::ImpressionData&)> OnTrackRealTimeRevenue;
  bool showBanner = true;
  bool IsBannerReady = false;
  std::string LastLocationShowAds;

 private:
  void Init();
  Routine ShowAfterLoading(AdCallback callback, std::string placement);
  void ShowInterstitial01(const AdCallback& callback, const std::string& placement);
  void Refuse(const AdCallback& callback, std::string reason);
  void OnRewardAdsViewed(bool rewarded);

  Handle<BaseAdsAdapter> adapter_;
  int rewardAdsViewed_ = 0;
  // Written on whatever thread the network reports on.
  std::atomic<bool> isRewardedVideoAvailable_ = false;
  bool audioPaused_ = false;
};

}  // namespace ServiceKit
}  // namespace tessory
