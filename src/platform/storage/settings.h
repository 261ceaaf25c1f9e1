#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tessory::platform {

// Addresses, keys and switches: data/settings.json with the user's own file laid over it.
// Entries are named by dotted paths ("remoteConfig.url"). A missing one gives the fallback; so does
// one of another type, which is reported.
class Settings {
 public:
  // A file that is missing or broken is a FatalError that names it.
  explicit Settings(const std::string& configFile = {});
  ~Settings();

  // Lays a JSON object over the current entries. `source` names it in the error if it is broken.
  void Merge(std::string_view json, std::string_view source = "settings");

  bool GetBool(std::string_view path, bool fallback = false) const;
  int GetInt(std::string_view path, int fallback = 0) const;
  float GetFloat(std::string_view path, float fallback = 0) const;
  std::string GetString(std::string_view path, std::string_view fallback = {}) const;
  // For lists and objects. Null when missing.
  const nlohmann::json* Find(std::string_view path) const;

 private:
  std::unique_ptr<nlohmann::json> root_;
};

}  // namespace tessory::platform
