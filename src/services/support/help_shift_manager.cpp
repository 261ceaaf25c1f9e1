/*
 * Installs the support SDK with the account from the settings and opens its FAQ or conversation
 * screen. `help_` stays null until Awake has found the account, and each opening checks it first,
 * so a call before that only logs. ShowFAQs also arms a flag that ExcuseAbsence spends when the
 * app next pauses or gains focus.
 */
#include "services/support/help_shift_manager.h"

#include "platform/log.h"
#include "platform/storage/settings.h"
#include "sdk/services.h"
#include "services/ads/session_flag.h"

namespace tessory {

void HelpShiftManager::Awake() {
  const platform::Settings& settings = Device().settings;
  if (!settings.Find("HelpshiftSettings.Android")) {
    Log::Error("Help shift config not found. Please it check again!!!");
    // Called for its log line alone: `help_` is still null here, and the result is dropped.
    CheckInstalled();
    return;
  }
  Log::Info("HelpShiftManager init");
  help_ = PerRun<sdk::Services>().support.get();
  help_->Install(settings.GetString("HelpshiftSettings.Android.APP_ID"),
                 settings.GetString("HelpshiftSettings.Android.DOMAIN_NAME"), configMap_);
}

bool HelpShiftManager::CheckInstalled() const {
  if (!help_) Log::Error("Help shift config not found!!!");
  return help_ != nullptr;
}

void HelpShiftManager::ShowFAQs() {
  if (!CheckInstalled()) return;
  isShowingHelpShift_ = true;
  Log::Info("HelpShiftManager ShowFAQs");
  help_->ShowFAQs(configMap_);
}

void HelpShiftManager::ShowConversation() {
  if (!CheckInstalled()) return;
  Log::Info("HelpShiftManager ShowConversation");
  help_->ShowConversation(configMap_);
}

// A return is counted on resuming, which comes before the focus, so that would be too late.
void HelpShiftManager::OnApplicationPause(bool paused) {
  if (paused) ExcuseAbsence();
}

void HelpShiftManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) ExcuseAbsence();
}

void HelpShiftManager::ExcuseAbsence() {
  // Works once per opening: whichever of pause and focus comes first clears the flag, and the
  // other then changes nothing.
  if (!isShowingHelpShift_) return;
  isShowingHelpShift_ = false;
  SessionFlag::Enable() = false;
}

}  // namespace tessory
