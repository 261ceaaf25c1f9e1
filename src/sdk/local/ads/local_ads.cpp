/*
 * Plays the part of an ad network with the game's own screens, and sends the listener notices of
 * loads, shows and closes. Loads are timers, and the mode decides the outcome: None leaves nothing
 * to show, while Fail lets loads succeed but makes rewarded videos and interstitials fail to show.
 * A rewarded video loads again by itself after a show, whereas interstitials and banners wait to
 * be asked.
 */
#include "sdk/local/ads/local_ads.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "sdk/ads/ad_network.h"
#include "sdk/local/ads/ad_screens.h"
#include "sdk/services.h"

namespace tessory::sdk {
namespace {

constexpr float kLoadSeconds = 0.3f;
// Long enough for the launch screen to have gone.
constexpr float kBannerLoadSeconds = 1.2f;
constexpr int kNoFill = 509;
constexpr int kShowError = 520;

class LocalAdNetwork final : public AdNetwork {
 public:
  // Availability depends on the mode as well as on the load, so a change of mode is reported at
  // once.
  void SetMode(AdsMode mode) {
    mode_ = mode;
    ReportRewarded();
  }

  std::string Version() const override { return "local " TESSORY_VERSION; }
  void Subscribe(Listener listener) override { listener_ = std::move(listener); }
  void TrackNetworkState(bool) override {}
  void OnApplicationPause(bool) override {}

  void Initialize(std::string_view, const std::vector<AdUnit>& units) override {
    if (std::ranges::count(units, AdUnit::RewardedVideo)) LoadRewarded();
  }

  bool IsRewardedVideoAvailable() const override { return rewardedLoaded_ && HasFill(); }

  void ShowRewardedVideo() override {
    // Cleared before anything is shown, so one load serves one show. The next load starts after a
    // failed show, or when the ad closes.
    rewardedLoaded_ = false;
    ReportRewarded();
    if (mode_ != AdsMode::Normal) {
      LoadRewarded();
      return Notify(AdNotice::RewardedShowFailed, kShowError);
    }
    Notify(AdNotice::RewardedOpened);
    ReportImpression("rewarded_video");
    OpenRewardedAd(
        nextTip_++, [this] { Notify(AdNotice::RewardedEarned); },
        [this] {
          Notify(AdNotice::RewardedClosed);
          LoadRewarded();
        });
  }

  bool IsInterstitialReady() const override { return interstitialLoaded_ && HasFill(); }

  void LoadInterstitial() override {
    timers_.CallAfter(kLoadSeconds, [this] {
      // The mode is read when the timer fires, so a change within the 0.3 seconds counts. A load
      // that ends in None leaves nothing ready even after a return to Normal, until the next
      // LoadInterstitial.
      interstitialLoaded_ = HasFill();
      HasFill() ? Notify(AdNotice::InterstitialReady)
                : Notify(AdNotice::InterstitialLoadFailed, kNoFill);
    });
  }

  void ShowInterstitial() override {
    interstitialLoaded_ = false;
    if (mode_ != AdsMode::Normal) return Notify(AdNotice::InterstitialShowFailed, kShowError);
    Notify(AdNotice::InterstitialOpened);
    Notify(AdNotice::InterstitialShowSucceeded);
    ReportImpression("interstitial");
    OpenInterstitialAd(nextTip_++, [this] { Notify(AdNotice::InterstitialClosed); });
  }

  void LoadBanner(BannerEdge edge) override {
    timers_.CallAfter(kBannerLoadSeconds, [this, edge] {
      if (!HasFill()) return Notify(AdNotice::BannerLoadFailed, kNoFill);
      // A strip that already exists is reused, so the edge counts only when a new one is made.
      if (!banner_) banner_ = AddBannerAd(edge, [this] { Notify(AdNotice::BannerClicked); });
      Notify(AdNotice::BannerLoaded);
      ReportImpression("banner");
    });
  }

  void DisplayBanner() override { ShowBanner(true); }
  void HideBanner() override { ShowBanner(false); }
  void DestroyBanner() override {
    if (banner_) banner_->Destroy();
  }

 private:
  bool HasFill() const { return mode_ != AdsMode::None; }

  void Notify(AdNotice notice, int errorCode = 0) const {
    if (listener_.onNotice) listener_.onNotice(notice, errorCode);
  }

  void ReportRewarded() const {
    Notify(IsRewardedVideoAvailable() ? AdNotice::RewardedAvailable
                                      : AdNotice::RewardedUnavailable);
  }

  void ReportImpression(std::string unit) const {
    if (listener_.onImpression)
      listener_.onImpression({.adUnit = std::move(unit), .adNetwork = "house"});
  }

  void LoadRewarded() {
    timers_.CallAfter(kLoadSeconds, [this] {
      // Set even in None, where HasFill hides it: going back to Normal then makes the video
      // available without another load.
      rewardedLoaded_ = true;
      ReportRewarded();
    });
  }

  void ShowBanner(bool shown) {
    // Until a load has made the strip, showing or hiding it has no effect.
    if (banner_) banner_->SetActive(shown);
  }

  // On the overlay stage, so that loads go on while the game is paused.
  Component& timers_ = Runtime::Current().Overlay().Root().AddChild("AdLoads").Add<Component>();
  Listener listener_;
  Handle<Node> banner_;
  AdsMode mode_ = AdsMode::Normal;
  bool rewardedLoaded_ = false;
  bool interstitialLoaded_ = false;
  // Shared by rewarded videos and interstitials, so one kind goes on from the tip after the
  // other's.
  size_t nextTip_ = 0;
};

// Our own ads need no watching.
class LocalAdQuality final : public AdQuality {
 public:
  void Initialize(std::string_view, Config config) override {
    RunOnMainThread(std::move(config.onStarted));
  }
  void ChangeUserId(std::string_view) override {}
};

}  // namespace

void InstallLocalAds(Services& services) {
  services.adNetwork = std::make_unique<LocalAdNetwork>();
  services.adQuality = std::make_unique<LocalAdQuality>();
}

void SetLocalAdsMode(AdsMode mode) {
  // The cast gives null when another network, or none, is installed, and the mode is then ignored.
  if (auto* local = dynamic_cast<LocalAdNetwork*>(PerRun<Services>().adNetwork.get()))
    local->SetMode(mode);
}

}  // namespace tessory::sdk
