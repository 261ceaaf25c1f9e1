#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/per_run.h"

namespace tessory {

// The device's public address, looked up once a run.
class IPDetector final : public Object {
 public:
  static IPDetector& Instance() { return PerRun<IPDetector>(); }
  // IPv4 or IPv6.
  static bool IsIPAddress(const std::string& text);

  // Asks the service "ipLookup.host", if one is set. Without a good answer the last one is used.
  void RequestIP();
  // Empty until the lookup has ended, and when no address is known.
  const std::string& GetIPAddress() const { return ipAddress_; }

 private:
  void OnAnswer(const std::string& address);

  std::string ipAddress_;
};

}  // namespace tessory
