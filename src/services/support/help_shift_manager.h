#pragma once

#include "foundation/core/singleton.h"
#include "sdk/support.h"

namespace tessory {

// Starts the help desk with the account in the setting "HelpshiftSettings", and opens its screens.
class HelpShiftManager final : public AutoSceneSingleton<HelpShiftManager> {
 public:
  // Without an account these only log.
  void ShowFAQs();
  void ShowConversation();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  bool CheckInstalled() const;
  void ExcuseAbsence();

  sdk::Support* help_ = nullptr;
  sdk::Support::Options configMap_;
  bool isShowingHelpShift_ = false;
};

}  // namespace tessory
