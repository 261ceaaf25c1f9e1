/*
 * Gathers the owning pointers to a run's outside services. The types are only declared here, so
 * code that calls a service must include that service's own header as well.
 */
#pragma once

#include <memory>

namespace tessory::sdk {

class AdNetwork;
class AdQuality;
class Alerts;
class Attribution;
class Auth;
class Browser;
class CloudAnalytics;
class CloudApp;
class Consent;
class CrashReporter;
class GameService;
class Messaging;
class Permissions;
class RemoteConfig;
class ShareSheet;
class SocialNetwork;
class Support;

// The outside services of a run, reached as PerRun<sdk::Services>(). Each calls back on the main
// thread.
struct Services {
  // Defined in services.cpp, since an inline destructor would need each service type complete
  // wherever this header is included.
  Services();
  ~Services();

  // Each pointer is null until it is assigned. Destruction runs from the last member to the first,
  // so the order here matters to services that use one another.
  std::unique_ptr<AdNetwork> adNetwork;
  std::unique_ptr<AdQuality> adQuality;
  std::unique_ptr<Alerts> alerts;
  std::unique_ptr<CloudApp> cloudApp;
  std::unique_ptr<Auth> auth;
  std::unique_ptr<Messaging> messaging;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<CloudAnalytics> cloudAnalytics;
  std::unique_ptr<CrashReporter> crashReporter;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<SocialNetwork> socialNetwork;
  std::unique_ptr<GameService> gameService;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Permissions> permissions;
  std::unique_ptr<Support> support;
  std::unique_ptr<ShareSheet> shareSheet;
  std::unique_ptr<Browser> browser;
};

}  // namespace tessory::sdk
