#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/event_params.h"
#include "sdk/outcome.h"

namespace tessory::sdk {

// Events with typed parameters.
class CloudAnalytics {
 public:
  // The names that the service's own reports understand.
  static constexpr char kEventLogin[] = "login";
  static constexpr char kEventTutorialBegin[] = "tutorial_begin";
  static constexpr char kEventTutorialComplete[] = "tutorial_complete";
  static constexpr char kEventPostScore[] = "post_score";
  static constexpr char kEventShare[] = "share";
  static constexpr char kParamScore[] = "score";
  static constexpr char kParamContentType[] = "content_type";
  static constexpr char kParamItemId[] = "item_id";
  static constexpr char kParamValue[] = "value";
  static constexpr char kParamCurrency[] = "currency";

  virtual ~CloudAnalytics() = default;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
  virtual void GetAppInstanceId(Reply<std::string> reply) = 0;
};

// Short texts that a crash report shows as what led up to it.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void LeaveBreadcrumb(std::string_view text) = 0;
};

// Tells which campaign brought a player. Its parameters are all text.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void SetHost(std::string_view prefix, std::string_view host) = 0;
  virtual void Start(std::string_view developerKey, std::string_view packageId) = 0;
  virtual void SetUninstallToken(std::string_view pushToken) = 0;
  virtual void SendEvent(std::string_view name, const EventParams& params) = 0;
  virtual std::string DeviceId() const = 0;
};

// A social network's app events and log-in.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                           const EventParams& params) = 0;
  // Answers with the access token.
  virtual void LogIn(const std::vector<std::string>& readPermissions, Reply<std::string> reply) = 0;
};

}  // namespace tessory::sdk
