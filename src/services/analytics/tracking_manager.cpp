#include "services/analytics/tracking_manager.h"

#include "engine/core/device.h"
#include "platform/storage/settings.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "services/analytics/apps_flyer_analytics.h"
#include "services/analytics/facebook_analytics.h"
#include "services/analytics/firebase_analytics.h"
#include "services/analytics/ip_detector.h"

namespace tessory {

void TrackingManager::Awake() {
  IPDetector::Instance().RequestIP();
  InitTracking();
}

void TrackingManager::InitTracking() {
  const platform::Settings& settings = Device().settings;
  auto attribution = std::make_unique<AppsFlyerAnalytics>();
  attribution->Init({settings.GetString("AppsflyerSettings.appsflyerDevKey"),
                     settings.GetString("AppsflyerSettings.iOSAppId")});
  appsflyerID_ = attribution->UDID();
  limitedAnalytics_.push_back(std::move(attribution));

  analytics_.emplace_back(std::make_unique<FacebookAnalytics>())->Init({});
  analytics_.emplace_back(std::make_unique<FirebaseAnalytics>())->Init({});
}

void TrackingManager::OnApplicationPause(bool paused) {
  for (const auto& backEnd : analytics_) backEnd->ApplicationOnPause(paused);
}

EventParams TrackingManager::TrackEvent(std::string_view eventName, EventParams parameters) {
  if (limitedEventList_.contains(eventName)) TrackLimitedEvent(eventName, parameters);
  if (!appsflyerID_.empty()) parameters.Set("appsflyer_id", appsflyerID_);
  for (const auto& backEnd : analytics_) backEnd->TrackEvent(eventName, parameters);
  return parameters;
}

void TrackingManager::TrackEvent(std::string_view eventName, std::string key, std::string value) {
  TrackEvent(eventName, {{std::move(key), std::move(value)}});
}

void TrackingManager::TrackLimitedEvent(std::string_view eventName, EventParams parameters) {
  for (const auto& backEnd : limitedAnalytics_) backEnd->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackClickButton(std::string buttonName) {
  TrackEvent("BUTTON_TAP", "name", std::move(buttonName));
}

void TrackingManager::TrackPlaySpecialLevel(int index) {
  TrackEvent("PLAY_SPECIAL_LEVEL", {{"index", index}});
}

void TrackingManager::TrackSkipSpecialLevel(int index) {
  TrackEvent("SKIP_SPECIAL_LEVEL", {{"index", index}});
}

void TrackingManager::TrackingLTV(std::string_view name, double value) {
  PerRun<sdk::Services>().cloudAnalytics->LogEvent(name, {{"ltv", value}});
  if (name != "ltv_d7") return;
  TrackLimitedEvent("af_purchase",
                    {{"af_currency", "USD"}, {"af_revenue", value}, {"af_quantity", "1"}});
}

}  // namespace tessory
