/*
 * Puts the online services on one child node of the launch scene, where each then starts its own
 * work.
 */
#include "services/online_services.h"

#include "services/ads/ads_manager.h"
#include "services/ads/is_ad_quality_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/cloud/firebase_auth.h"
#include "services/cloud/firebase_messaging.h"
#include "services/consent/ump_manager.h"
#include "services/leaderboards/google_player_service_mgr.h"
#include "services/remote/firebase_remote_config_mgr.h"
#include "services/support/help_shift_manager.h"

namespace tessory {

void AddOnlineServices(Node& launchScene) {
  Node& services = launchScene.AddChild("OnlineServices");
  services.Add<AdsManager>();
  services.Add<ISAdQualityManager>();
  // A TrackingManager may already exist by now, and this test keeps a second one from being added.
  if (!TrackingManager::Find()) services.Add<TrackingManager>();
  // This service and FirebaseMessaging both wait on FirebaseManager, so one dependency check
  // serves the two, whichever starts first.
  services.Add<FirebaseAuth>(/*autoSignInAnonymous=*/true);
  services.Add<FirebaseMessaging>();
  services.Add<FirebaseRemoteConfigMgr>();
  services.Add<UmpManager>();
  services.Add<GooglePlayerServiceMgr>();
  services.Add<HelpShiftManager>();
}

}  // namespace tessory
