#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/per_run.h"

namespace tessory {

// Collects the push token, and asks for the notification permission where the system wants that.
class FirebaseMessaging final : public Component {
 public:
  struct Token {
    // The last one; empty until one arrives. It addresses this device, so it is never logged.
    std::string value;
    Signal<const std::string&> EventOnTokenReceived;
  };

  static Token& FirebaseMessagingToken() { return PerRun<Token>(); }

  void Start() override;

  Signal<> eventAfterRequestNotification;

 private:
  void Init();
};

// The number after "API-" in a description such as "Android OS 13 / API-33 (TQ3A)".
std::optional<int> ReadApiLevel(std::string_view operatingSystem);

}  // namespace tessory
