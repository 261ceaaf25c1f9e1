#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "sdk/remote_config.h"

namespace tessory::sdk {

// Reads a flat JSON object from the address "remoteConfig.url" or, without one, from
// remote_config.json in the data folder. The last good one stays in force until another arrives.
class LocalRemoteConfig final : public RemoteConfig, public Object {
 public:
  static constexpr char kSourceFile[] = "remote_config.json";
  static constexpr char kLastGoodFile[] = "remote_config.last_good.json";

  LocalRemoteConfig();

  void SetDefaults(Values defaults, Reply<> reply) override;
  // Always fetches anew.
  void Fetch(float cacheExpirySeconds, Reply<> reply) override;
  void Activate() override;
  std::string GetValue(std::string_view key) const override;

 private:
  struct Document {
    std::string text;
    Values values;
  };

  Outcome Receive(const std::string& text);

  Values defaults_;
  Document active_;
  std::optional<Document> fetched_;
};

}  // namespace tessory::sdk
