/*
 * Starts the ad quality service once, then looks up the analytics instance id and passes it on as
 * the user id. The id can follow only after the start, so the steps are chained through callbacks:
 * onStarted asks for the id, and its answer calls SetUserID.
 */
#include "services/ads/is_ad_quality_manager.h"

#include "platform/log.h"
#include "platform/storage/settings.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics.h"
#include "sdk/services.h"

namespace tessory {

void ISAdQualityManager::Init() {
  // Set before the key check, so a call that found no key is not retried either.
  if (std::exchange(didInitCall_, true)) return;
  const std::string appKey = Device().settings.GetString("ads.appKey");
  if (appKey.empty()) return Log::Error("Ad Quality can't init because app key is empty");

  const auto onStarted = [this] {
    // SetUserID forwards nothing until this is set.
    didInit_ = true;
    SetExtraUserID();
  };
  const auto onFailed = [](const std::string& error, const std::string& message) {
    Log::Error("{} {}", error, message);
  };
  PerRun<sdk::Services>().adQuality->Initialize(
      appKey, {.userId = userID_, .onStarted = onStarted, .onFailed = onFailed});
}

void ISAdQualityManager::SetUserID(const std::string& userId) const {
  Log::Info("AdQuality - SetUserID : {}", userId);
  if (didInit_) PerRun<sdk::Services>().adQuality->ChangeUserId(userId);
}

void ISAdQualityManager::SetExtraUserID() {
  PerRun<sdk::Services>().cloudAnalytics->GetAppInstanceId(
      [this](const sdk::Outcome& outcome, const std::string& id) {
        if (outcome.IsCompleted()) {
          userID_ = id;
        } else if (outcome.IsCanceled()) {
          Log::Info("App instance ID fetch was canceled.");
        } else {
          Log::Info("Encounted an error fetching app instance ID {}", outcome.error);
        }
        // A cancelled or failed fetch leaves the id as it was.
        if (!userID_.empty()) SetUserID(userID_);
      });
}

}  // namespace tessory
