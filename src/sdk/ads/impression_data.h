#pragma once

#include <string>

namespace tessory::sdk {

// What one showing of an ad earned. What the network did not tell is empty or 0.
struct ImpressionData {
  std::string adUnit;  // "banner", "interstitial" or "rewarded_video"
  std::string adNetwork;
  std::string country;
  std::string instanceName;
  std::string instanceId;
  std::string placement;
  std::string ab;
  double revenue = 0;
  double lifetimeRevenue = 0;
  int conversionValue = 0;
};

}  // namespace tessory::sdk
