/*
 * Once the cloud app is ready, subscribes to push tokens and messages, then requests the
 * notification permission if the system needs it and it is not yet granted. The handlers are free
 * functions that write to the per-run Token, so they do not depend on this component staying
 * alive.
 */
#include "services/cloud/firebase_messaging.h"

#include <charconv>

#include "engine/core/device.h"
#include "platform/log.h"
#include "platform/system.h"
#include "sdk/cloud.h"
#include "sdk/services.h"
#include "services/cloud/firebase_manager.h"

namespace tessory {
namespace {

constexpr char kNotificationPermission[] = "android.permission.POST_NOTIFICATIONS";
constexpr int kFirstLevelThatAsks = 33;

void OnTokenReceived(const std::string& value) {
  auto& token = FirebaseMessaging::FirebaseMessagingToken();
  // Stored before the signal, so a listener that reads the shared token gets the new value.
  token.value = value;
  Log::Info("Received Registration Token");
  token.EventOnTokenReceived.Emit(value);
}

void OnMessageReceived(const std::string& sender) {
  Log::Info("Received a new message from: {}", sender);
}

}  // namespace

std::optional<int> ReadApiLevel(std::string_view operatingSystem) {
  constexpr std::string_view kMark = "API-";
  const size_t mark = operatingSystem.find(kMark);
  if (mark == std::string_view::npos) return std::nullopt;

  // Takes at most three characters, and from_chars stops at the first non-digit: "API-33 (TQ3A)"
  // gives "33 " and reads as 33. Without a leading digit the result is nullopt.
  const std::string_view digits = operatingSystem.substr(mark + kMark.size(), 3);
  int level = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  return read.ec == std::errc() ? std::optional(level) : std::nullopt;
}

void FirebaseMessaging::Start() {
  FirebaseManager::CheckAndTryInit(*this, [this] { Init(); });
}

void FirebaseMessaging::Init() {
  sdk::Messaging& messaging = *PerRun<sdk::Services>().messaging;
  messaging.Subscribe({OnTokenReceived, OnMessageReceived});
  eventAfterRequestNotification.Emit();

  // A system description without an API level counts as 0, so no permission is requested there.
  const int level = ReadApiLevel(Device().system.OperatingSystem()).value_or(0);
  if (level >= kFirstLevelThatAsks && !messaging.HasPermission(kNotificationPermission)) {
    messaging.RequestPermission(kNotificationPermission);
  }
}

}  // namespace tessory
