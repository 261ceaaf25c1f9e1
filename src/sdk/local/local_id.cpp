#include "sdk/local/local_id.h"

#include <random>

#include <fmt/core.h>

#include "engine/core/device.h"

namespace tessory::sdk {

std::string LocalId(std::string_view purpose) {
  const std::string key = fmt::format("local_id_{}", purpose);
  std::string id = Prefs().GetString(key);
  if (!id.empty()) return id;

  // Not the game's random source: making an id must not change what a seed deals.
  std::random_device random;
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  Prefs().SetString(key, id);
  return id;
}

}  // namespace tessory::sdk
