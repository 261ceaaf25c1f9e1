/*
 * Sets out what the game asks of an ad mediator and of an ad quality service, as abstract classes.
 * Requests go in through the virtual methods, and results come back through callbacks, so a call
 * such as ShowRewardedVideo returns nothing about how the showing went.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/impression_data.h"

namespace tessory::sdk {

enum class AdUnit { RewardedVideo, Interstitial, Banner };
enum class BannerEdge { Top = 1, Bottom = 2 };

// One list serves all formats, so a single listener can tell them apart. Earning and closing are
// separate notices: a closed video alone does not say that a reward was earned.
enum class AdNotice {
  RewardedOpened,
  RewardedEarned,
  RewardedClosed,
  RewardedShowFailed,
  RewardedClicked,
  RewardedAvailable,
  RewardedUnavailable,
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialShowSucceeded,
  InterstitialClicked,
  InterstitialClosed,
  InterstitialShowFailed,
  BannerLoaded,
  BannerLoadFailed,
  BannerClicked,
};

// An ad mediator. Any call may throw, and the listener may be called on any thread.
class AdNetwork {
 public:
  // With calls possible on any thread, whatever these functions touch must be guarded or handed
  // over to the game's own thread.
  struct Listener {
    // The code tells why something failed.
    std::function<void(AdNotice notice, int errorCode)> onNotice;
    std::function<void(const ImpressionData&)> onImpression;
  };

  virtual ~AdNetwork() = default;
  virtual std::string Version() const = 0;
  virtual void Initialize(std::string_view appKey, const std::vector<AdUnit>& units) = 0;
  virtual void Subscribe(Listener listener) = 0;
  virtual void TrackNetworkState(bool track) = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  // Rewarded videos load by themselves.
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  // Unlike rewarded videos, an interstitial has to be requested before it can be ready.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // The edge is given only here, as DisplayBanner takes none.
  virtual void LoadBanner(BannerEdge edge) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
};

// Watches the ads that are shown.
class AdQuality {
 public:
  struct Config {
    std::string userId;
    bool testMode = false;
    std::function<void()> onStarted;
    std::function<void(const std::string& error, const std::string& message)> onFailed;
  };

  virtual ~AdQuality() = default;
  virtual void Initialize(std::string_view appKey, Config config) = 0;
  // Takes a new id without another Initialize, which would need the key and callbacks again.
  virtual void ChangeUserId(std::string_view userId) = 0;
};

}  // namespace tessory::sdk
