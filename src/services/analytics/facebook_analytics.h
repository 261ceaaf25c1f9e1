#pragma once

#include "engine/core/per_run.h"
#include "services/analytics/analytic.h"

namespace tessory {

// The social-network back-end. It reports that the app is in use, and events only when switched on.
class FacebookAnalytics final : public IAnalytic {
 public:
  struct Switches {
    bool enableTrack = false;
  };
  static Switches& Options() { return PerRun<Switches>(); }

  static void LogAchieveLevelEvent(std::string level);
  static void LogCompleteTutorialEvent(bool success);
  static void LogSpendCreditsEvent(std::string reason, double totalValue);

  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(std::string_view eventName, EventParams& parameters) override;
  void ApplicationOnPause(bool paused) override;
};

}  // namespace tessory
