#pragma once

#include <memory>

namespace tessory::sdk {

class Attribution;
class Auth;
class CloudAnalytics;
class CloudApp;
class CrashReporter;
class Messaging;
class RemoteConfig;
class SocialNetwork;

// The outside services of a run, reached as PerRun<sdk::Services>(). Each calls back on the main
// thread.
struct Services {
  Services();
  ~Services();

  std::unique_ptr<CloudApp> cloudApp;
  std::unique_ptr<Auth> auth;
  std::unique_ptr<Messaging> messaging;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<CloudAnalytics> cloudAnalytics;
  std::unique_ptr<CrashReporter> crashReporter;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<SocialNetwork> socialNetwork;
};

}  // namespace tessory::sdk
