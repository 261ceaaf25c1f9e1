/*
 * Feeds events to the attribution service and hands it the messaging token. Init starts the
 * service when it gets a key, then passes the token on, now or when it arrives.
 */
#include "services/analytics/apps_flyer_analytics.h"

#include "engine/core/device.h"
#include "platform/storage/settings.h"
#include "sdk/analytics.h"
#include "sdk/services.h"
#include "services/cloud/firebase_messaging.h"

namespace tessory {
namespace {

sdk::Attribution& Attribution() { return *PerRun<sdk::Services>().attribution; }

void SetUninstallToken(const std::string& token) { Attribution().SetUninstallToken(token); }

}  // namespace

void AppsFlyerAnalytics::Init(const std::vector<std::string>& args) {
  const platform::Settings& settings = Device().settings;
  Attribution().SetHost("", settings.GetString("AppsflyerSettings.host"));
  // initSuccess_ stays false, which makes UDID return an empty text.
  if (args.empty() || args.front().empty()) return;

  Attribution().Start(args.front(), settings.GetString("AppsflyerSettings.packageId"));
  initSuccess_ = true;

  auto& token = FirebaseMessaging::FirebaseMessagingToken();
  // A token already here is sent at once; otherwise the event delivers it later.
  if (token.value.empty()) {
    token.EventOnTokenReceived.Connect(*this, SetUninstallToken);
  } else {
    SetUninstallToken(token.value);
  }
}

void AppsFlyerAnalytics::TrackEvent(std::string_view eventName, EventParams& parameters) {
  // Values go out as text in a copy, leaving the caller's parameters unchanged.
  EventParams texts;
  for (const auto& [key, value] : parameters) texts.Set(key, sdk::ToText(value));
  Attribution().SendEvent(eventName, texts);
}

std::string AppsFlyerAnalytics::UDID() const {
  return initSuccess_ ? Attribution().DeviceId() : "";
}

}  // namespace tessory
