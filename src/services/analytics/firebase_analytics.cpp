#include "services/analytics/firebase_analytics.h"

#include "engine/core/device.h"
#include "platform/log.h"
#include "platform/storage/files.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "services/analytics/ip_detector.h"
#include "services/cloud/firebase_manager.h"

namespace tessory {
namespace {

sdk::CloudAnalytics& Cloud() { return *PerRun<sdk::Services>().cloudAnalytics; }

void Send(std::string_view eventName, EventParams& parameters) {
  if (!FirebaseManager::HasInstance()) return;

  const std::string& ip = IPDetector::Instance().GetIPAddress();
  if (!ip.empty()) parameters.Set("ip", ip);
  Log::Info("FirebaseAnalytics tracked event {}", eventName);
  Cloud().LogEvent(eventName, parameters);
}

}  // namespace

void FirebaseAnalytics::Track(std::string_view eventName, EventParams parameters) {
  Send(eventName, parameters);
}

void FirebaseAnalytics::Init(const std::vector<std::string>&) {
  FirebaseManager::CheckAndTryInit(*this, [this] {
    Cloud().SetUserId(Device().files.DeviceId());
    Cloud().SetCollectionEnabled(true);
    Cloud().LogEvent(sdk::CloudAnalytics::kEventLogin, {});
    initSuccess_ = true;
  });
}

void FirebaseAnalytics::TrackEvent(std::string_view eventName, EventParams& parameters) {
  Send(eventName, parameters);
}

}  // namespace tessory
