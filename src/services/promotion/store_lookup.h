#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace tessory {

// Makes promotion records for a store whose pages go by a number, which it looks up by the game's
// bundle id at "promotion.lookupHost". The last answer for an id stands in when the store is
// silent.
class StoreLookup final : public Component {
 public:
  // With `idx` below 0 the record replaces the remote "NewGame", respectively "NewGameGif".
  void GetAppInfoRoutine(const std::string& bundleID, int idx);
  void GetAppInfoGifRoutine(const std::string& newGameDataGif, int idx);

  // Nothing unless the answer names exactly one game.
  static std::optional<std::string> GetAppInfoData(std::string_view json);
  static std::optional<std::string> GetAppInfoGifData(std::string_view json,
                                                      std::string_view newGameData);

 private:
  void Look(const std::string& bundleID, std::function<void(const std::string& json)> found);
};

}  // namespace tessory
