#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/outcome.h"

namespace tessory::sdk {

// Tuning that can change without a new release. Every value travels as text.
class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  virtual ~RemoteConfig() = default;
  virtual void SetDefaults(Values defaults, Reply<> reply) = 0;
  // Values fetched no longer ago than the expiry may be used again.
  virtual void Fetch(float cacheExpirySeconds, Reply<> reply) = 0;
  // Puts the fetched values in force, for this run and later ones.
  virtual void Activate() = 0;
  // The value in force, else the default, else the empty text.
  virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace tessory::sdk
