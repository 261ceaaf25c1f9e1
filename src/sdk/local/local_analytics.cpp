/*
 * Turns the events of four service back-ends into entries of one analytics file on the device.
 * InstallLocalAnalytics makes the file object and hands each back-end a Channel, which pairs the
 * shared file with that back-end's name. Every event passes through Channel::Write, where the
 * player's consent decides whether it is kept. Ids that a server would give out come from LocalId
 * instead.
 */
#include "sdk/local/local_analytics.h"

#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "sdk/analytics.h"
#include "sdk/local/analytics_file.h"
#include "sdk/local/local_consent.h"
#include "sdk/local/local_id.h"
#include "sdk/local/reply_later.h"
#include "sdk/services.h"

namespace tessory::sdk {
namespace {

// 1,048,576 bytes, used when the setting is absent and also when it is not positive.
constexpr int kDefaultFileCap = 1 << 20;

// One back-end's way into the shared file.
struct Channel {
  void Write(std::string_view event, const EventParams& params = {}) const {
    // Consent is looked up for each event, so an answer given during play counts from the next
    // event on. Events that come before a required consent are dropped, not held back for later.
    if (MayKeepUsageLog()) Device().files.ReportOnce(file->Write(backend, event, params));
  }

  // Shared by the channels, so the file object lives until the last back-end that writes to it is
  // gone.
  std::shared_ptr<AnalyticsFile> file;
  // A view that owns nothing: the name must outlive the channel, as the string literals in
  // InstallLocalAnalytics do.
  std::string_view backend;
};

class LocalCloudAnalytics final : public CloudAnalytics {
 public:
  explicit LocalCloudAnalytics(Channel channel) : channel_(std::move(channel)) {}

  // The file belongs to one player, and this id is also the key of their save files.
  void SetUserId(std::string_view) override {}
  void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
  void LogEvent(std::string_view name, const EventParams& params) override {
    // This switch silences the "cloud" channel alone; the other back-ends go on writing, subject
    // to consent.
    if (enabled_) channel_.Write(name, params);
  }
  void GetAppInstanceId(Reply<std::string> reply) override {
    ReplyLater(std::move(reply), {}, LocalId("app_instance"));
  }

 private:
  Channel channel_;
  bool enabled_ = true;
};

class LocalCrashReporter final : public CrashReporter {
 public:
  explicit LocalCrashReporter(Channel channel) : channel_(std::move(channel)) {}

  // The text itself takes the place of the event name, and no parameters go with it.
  void LeaveBreadcrumb(std::string_view text) override { channel_.Write(text); }

 private:
  Channel channel_;
};

// There is no server to reach, so the host, the key and the token are not needed.
class LocalAttribution final : public Attribution {
 public:
  explicit LocalAttribution(Channel channel) : channel_(std::move(channel)) {}

  void SetHost(std::string_view, std::string_view) override {}
  void Start(std::string_view, std::string_view packageId) override {
    channel_.Write("start", {{"package", std::string(packageId)}});
  }
  void SetUninstallToken(std::string_view) override {}
  void SendEvent(std::string_view name, const EventParams& params) override {
    channel_.Write(name, params);
  }
  std::string DeviceId() const override { return LocalId("attribution"); }

 private:
  Channel channel_;
};

class LocalSocialNetwork final : public SocialNetwork {
 public:
  explicit LocalSocialNetwork(Channel channel) : channel_(std::move(channel)) {}

  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::function<void()> done) override {
    // Set before the callback is handed on, so IsInitialized already answers true when `done`
    // runs.
    initialized_ = true;
    RunOnMainThread(std::move(done));
  }
  void ActivateApp() override { channel_.Write("activate_app"); }
  void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                   const EventParams& params) override {
    // A copy, because the caller's parameters are const. The optional is tested, not the number,
    // so a sum of 0 is still written while a missing one adds no key.
    EventParams all = params;
    if (valueToSum) all.Set("value_to_sum", *valueToSum);
    channel_.Write(name, all);
  }
  void LogIn(const std::vector<std::string>&, Reply<std::string> reply) override {
    ReplyLater(std::move(reply), {}, LocalId("social_access"));
  }

 private:
  Channel channel_;
  bool initialized_ = false;
};

}  // namespace

void InstallLocalAnalytics(Services& services) {
  const int cap = Device().settings.GetInt("analytics.maxFileBytes", kDefaultFileCap);
  // A setting of 0 or -1 would leave no room for events, so it gives way to the default.
  const auto file = std::make_shared<AnalyticsFile>(Device().files.DataPath(kAnalyticsFile),
                                                    cap > 0 ? cap : kDefaultFileCap);
  services.cloudAnalytics = std::make_unique<LocalCloudAnalytics>(Channel{file, "cloud"});
  services.crashReporter = std::make_unique<LocalCrashReporter>(Channel{file, "crash"});
  services.attribution = std::make_unique<LocalAttribution>(Channel{file, "attribution"});
  services.socialNetwork = std::make_unique<LocalSocialNetwork>(Channel{file, "social"});
}

}  // namespace tessory::sdk
