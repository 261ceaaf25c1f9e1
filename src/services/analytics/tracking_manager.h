#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/singleton.h"
#include "services/ads/ads_type.h"
#include "services/analytics/analytic.h"

namespace tessory {

// Sends each analytics event to every back-end, and counts ad views and clicks. The limited
// back-ends receive only what is addressed to them.
class TrackingManager : public AutoSceneSingleton<TrackingManager> {
 public:
  using EventNames = std::set<std::string, std::less<>>;

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  // Returns the parameters as they were sent, with those that the back-ends added.
  EventParams TrackEvent(std::string_view eventName, EventParams parameters = {});
  void TrackEvent(std::string_view eventName, std::string key, std::string value);
  void TrackLimitedEvent(std::string_view eventName, EventParams parameters = {});
  // The events that TrackEvent sends to the limited back-ends too.
  void SetLimitedEventList(EventNames names) { limitedEventList_ = std::move(names); }

  void TrackAdsShow(AdsType adsType);
  void TrackAdsClick(AdsType adsType);
  void TrackAdsComplete(AdsType adsType, std::string reason);
  void TrackWillShowAds(AdsType adsType);
  void TrackShowInterFail(std::string location);

  void TrackClickButton(std::string buttonName);
  void TrackPlaySpecialLevel(int index);
  void TrackSkipSpecialLevel(int index);
  void TrackingLTV(std::string_view name, double value);

 protected:
  // The counts include the view or click that is being reported.
  virtual void TrackViewMilestones(AdsType adsType, int interViews, int rewardViews);
  virtual bool HasClickMilestones() const { return true; }

 private:
  void InitTracking();

  std::vector<std::unique_ptr<IAnalytic>> analytics_;
  std::vector<std::unique_ptr<IAnalytic>> limitedAnalytics_;
  EventNames limitedEventList_;
  std::string appsflyerID_;
};

// Reports fewer milestones. A scene that wants it adds it in the plain manager's place.
class CustomTrackingManager final : public TrackingManager {
 protected:
  void TrackViewMilestones(AdsType adsType, int interViews, int rewardViews) override;
  bool HasClickMilestones() const override { return false; }
};

}  // namespace tessory
