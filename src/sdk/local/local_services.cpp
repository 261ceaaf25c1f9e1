#include "sdk/local/local_services.h"

#include "engine/core/per_run.h"
#include "sdk/local/ads/local_ads.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_cloud.h"
#include "sdk/local/local_remote_config.h"
#include "sdk/local/overlay/local_alerts.h"
#include "sdk/services.h"

namespace tessory::sdk {

void InstallLocalServices() {
  Services& services = PerRun<Services>();
  InstallLocalAds(services);
  services.alerts = std::make_unique<LocalAlerts>();
  InstallLocalCloud(services);
  InstallLocalAnalytics(services);
  services.remoteConfig = std::make_unique<LocalRemoteConfig>();
}

}  // namespace tessory::sdk
