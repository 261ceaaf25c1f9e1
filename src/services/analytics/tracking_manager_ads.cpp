// The ad counters of TrackingManager, and the events at their milestones.

#include <algorithm>
#include <limits>
#include <span>

#include <fmt/core.h>

#include "engine/core/device.h"
#include "platform/storage/settings.h"
#include "services/analytics/tracking_manager.h"

namespace tessory {
namespace {

constexpr char kInterAdView[] = "InterAdView";
constexpr char kRewardAdView[] = "RewardAdView";
constexpr char kAdClicks[] = "AdClicks";
constexpr char kInterAdClick[] = "InterAdClick";
constexpr char kRewardAdClick[] = "RewardAdClick";

constexpr int kViewMilestones[] = {5, 10, 15, 20, 25, 30, 35};
constexpr int kRewardViewMilestones[] = {5, 10, 15, 20, 25, 30, 35, 40};
constexpr int kClickMilestones[] = {1, 5, 8, 10, 15, 20, 25, 30};
constexpr int kTypeClickMilestones[] = {3, 5, 10, 15, 20, 30};

struct TypeNames {
  const char* name;
  const char* inEvents;
};

TypeNames NamesOf(AdsType type) {
  constexpr TypeNames kNames[] = {
      {"Banner", "BANNER"}, {"Interstitial", "INTERSTITIAL"}, {"RewardedVideo", "REWARD"}};
  return kNames[static_cast<int>(type)];
}

std::string EventOf(AdsType type, std::string_view happening) {
  return fmt::format("ADS_{}_{}", NamesOf(type).inEvents, happening);
}

// A counter's value, after adding one if `raise` is set.
int Count(const char* key, bool raise) {
  // A damaged counter must not overflow, alone or added to another.
  constexpr int kLargest = std::numeric_limits<int>::max() / 4;
  const int count = std::clamp(Prefs().GetInt(key), 0, kLargest) + (raise ? 1 : 0);
  if (raise) Prefs().SetInt(key, count);
  return count;
}

// Sends the prefix with the count added, if that is a milestone.
template <class Send>
void AtMilestone(std::span<const int> milestones, int count, std::string_view prefix, Send send) {
  if (std::ranges::count(milestones, count) > 0) send(fmt::format("{}{}", prefix, count));
}

auto FanOut(TrackingManager& tracking) {
  return [&tracking](const std::string& event) { tracking.TrackEvent(event); };
}

}  // namespace

void TrackingManager::TrackAdsShow(AdsType adsType) {
  TrackEvent(EventOf(adsType, "SHOW"));
  const int interViews = Count(kInterAdView, adsType == AdsType::Interstitial);
  const int rewardViews = Count(kRewardAdView, adsType == AdsType::RewardedVideo);
  TrackLimitedEvent("af_ad_view", {{"af_adrev_ad_type", NamesOf(adsType).name}});
  if (adsType != AdsType::Banner) TrackViewMilestones(adsType, interViews, rewardViews);
}

void TrackingManager::TrackViewMilestones(AdsType adsType, int interViews, int rewardViews) {
  const auto limited = [this](const std::string& event) { TrackLimitedEvent(event); };
  const auto both = [&](const std::string& event) {
    TrackEvent(event);
    limited(event);
  };
  AtMilestone(kViewMilestones, interViews + rewardViews, "ad_view_", FanOut(*this));
  AtMilestone(kViewMilestones, interViews + rewardViews, "ad_views_", limited);
  if (adsType == AdsType::RewardedVideo) {
    AtMilestone(kRewardViewMilestones, rewardViews, "ad_views_reward_", both);
  } else {
    AtMilestone(kViewMilestones, interViews, "ad_views_inters_", both);
  }
}

void CustomTrackingManager::TrackViewMilestones(AdsType adsType, int interViews, int rewardViews) {
  AtMilestone(kViewMilestones, interViews + rewardViews, "ad_views_", FanOut(*this));
  if (adsType == AdsType::Interstitial) {
    AtMilestone(kViewMilestones, interViews, "ad_views_inters_", FanOut(*this));
  }
}

void TrackingManager::TrackAdsClick(AdsType adsType) {
  const int clicks = Count(kAdClicks, true);
  const int interClicks = Count(kInterAdClick, adsType == AdsType::Interstitial);
  const int rewardClicks = Count(kRewardAdClick, adsType == AdsType::RewardedVideo);

  if (HasClickMilestones()) AtMilestone(kClickMilestones, clicks, "ad_clicks_", FanOut(*this));
  TrackEvent(EventOf(adsType, "CLICK"));
  if (HasClickMilestones()) {
    AtMilestone(kTypeClickMilestones, interClicks, "Interstitial_Click_", FanOut(*this));
    AtMilestone(kTypeClickMilestones, rewardClicks, "Reward_Click_", FanOut(*this));
  }
  TrackLimitedEvent("af_ad_click", {{"af_adrev_ad_type", NamesOf(adsType).name}});
}

void TrackingManager::TrackAdsComplete(AdsType adsType, std::string reason) {
  TrackEvent(EventOf(adsType, "COMPLETE"), "location", std::move(reason));
}

void TrackingManager::TrackWillShowAds(AdsType adsType) {
  if (adsType == AdsType::Interstitial) TrackEvent("WILL_SHOW_INTERSTITIAL");
  if (adsType == AdsType::RewardedVideo) TrackEvent("WILL_SHOW_REWARDEDVIDEO");
}

void TrackingManager::TrackShowInterFail(std::string location) {
  if (!Device().settings.GetBool("analytics.shoudTrackInterShowFail")) return;
  TrackEvent("ShowInterFail", "reason", std::move(location));
}

}  // namespace tessory
