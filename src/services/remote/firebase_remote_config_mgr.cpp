/*
 * Waits for FirebaseManager, sets the defaults, fetches, and then spreads the results:
 * ReadRemoteKeys fills the shared Values(), AdsLimiter gets its two times, and UpdatePara applies
 * the tuning to the rule table. The fetch starts from the callback of SetDefaults, and the results
 * are handled in that of the fetch.
 */
#include "services/remote/firebase_remote_config_mgr.h"

#include "foundation/constant.h"
#include "platform/log.h"
#include "sdk/services.h"
#include "services/ads/ads_limiter.h"
#include "services/analytics/game_event_log.h"
#include "services/cloud/firebase_manager.h"
#include "services/remote/remote_keys.h"
#include "services/remote/remote_tuning.h"

namespace tessory {
namespace {

sdk::RemoteConfig& Config() { return *PerRun<sdk::Services>().remoteConfig; }

}  // namespace

void FirebaseRemoteConfigMgr::Awake() { StartRoutine(InitWhenCloudIsReady()); }

Routine FirebaseRemoteConfigMgr::InitWhenCloudIsReady() {
  co_await Until(&FirebaseManager::HasInstance);
  Log::Info("Init Remote Config");
  // The outcome of SetDefaults is ignored, so the fetch starts either way.
  Config().SetDefaults(RemoteDefaults(), [](const sdk::Outcome&) { Config().Fetch(0, OnFetched); });
}

void FirebaseRemoteConfigMgr::OnFetched(const sdk::Outcome& outcome) {
  if (outcome.IsCompleted()) {
    Log::Warn("Load Config Completed.");
    // Fetched values take effect once activated, so this must come before ReadRemoteKeys.
    Config().Activate();
    GameEventLog::TrackFirebaseLoadSuccess();
  } else {
    Log::Warn("Load Config Failed. {}", outcome.error);
    GameEventLog::TrackFirebaseLoadFail();
  }
  // After a failure these are the defaults, or the values of an earlier run.
  ReadRemoteKeys(Config(), Values());
  AdsLimiter::I().AdInterTime = Values().interCooldownTime;
  AdsLimiter::I().AdBreakTime = Values().adBreakCooldownTime;
  // Set after the values are read, so whoever sees the flag finds them filled.
  Values().isRemoteConfigInitialized = true;
  UpdatePara();
}

void FirebaseRemoteConfigMgr::UpdatePara() { ApplyRemoteTuning(Values(), Constant::Live()); }

}  // namespace tessory
