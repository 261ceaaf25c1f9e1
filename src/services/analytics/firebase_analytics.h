#pragma once

#include "services/analytics/analytic.h"

namespace tessory {

// The cloud back-end. Its events are dropped while the cloud app is not ready.
class FirebaseAnalytics final : public IAnalytic {
 public:
  // Sends to this back-end only: Track("press_button", {{"button_name_", name}}).
  static void Track(std::string_view eventName, EventParams parameters = {});

  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(std::string_view eventName, EventParams& parameters) override;
};

}  // namespace tessory
