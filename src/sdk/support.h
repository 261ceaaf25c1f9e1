#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tessory::sdk {

// The help desk. Both of its screens take the player out of the game.
class Support {
 public:
  using Options = std::map<std::string, std::string>;

  virtual ~Support() = default;
  virtual void Install(std::string_view appId, std::string_view domain, const Options& options) = 0;
  virtual void ShowFAQs(const Options& options) = 0;
  virtual void ShowConversation(const Options& options) = 0;
};

}  // namespace tessory::sdk
