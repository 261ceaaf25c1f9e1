/*
 * Fills the run's Services with the on-device implementations, some directly and some through
 * install functions that set several members.
 */
#include "sdk/local/local_services.h"

#include "engine/core/per_run.h"
#include "sdk/local/ads/local_ads.h"
#include "sdk/local/leaderboards/local_game_service.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_cloud.h"
#include "sdk/local/local_consent.h"
#include "sdk/local/local_permissions.h"
#include "sdk/local/local_remote_config.h"
#include "sdk/local/local_share_sheet.h"
#include "sdk/local/local_support.h"
#include "sdk/local/overlay/local_alerts.h"
#include "sdk/local/pages/local_browser.h"
#include "sdk/services.h"

namespace tessory::sdk {

// The device's settings and files must be ready before this runs, because the analytics and the
// remote configuration read them while being made.
void InstallLocalServices() {
  Services& services = PerRun<Services>();
  InstallLocalAds(services);
  services.alerts = std::make_unique<LocalAlerts>();
  // Messaging looks up the permissions only when it is called, so it can be installed before them.
  InstallLocalCloud(services);
  InstallLocalAnalytics(services);
  services.remoteConfig = std::make_unique<LocalRemoteConfig>();
  services.gameService = std::make_unique<LocalGameService>();
  services.consent = std::make_unique<LocalConsent>();
  services.permissions = std::make_unique<LocalPermissions>();
  services.support = std::make_unique<LocalSupport>();
  services.shareSheet = std::make_unique<LocalShareSheet>();
  services.browser = std::make_unique<LocalBrowser>();
}

}  // namespace tessory::sdk
