#pragma once

#include "services/analytics/analytic.h"

namespace tessory {

// The attribution back-end. Without a developer key it is not started, but still sends.
class AppsFlyerAnalytics final : public IAnalytic {
 public:
  // The developer key, then the iOS app id, which this build does not need.
  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(std::string_view eventName, EventParams& parameters) override;
  // The service's own id of this device; empty while not started.
  std::string UDID() const;
};

}  // namespace tessory
