#pragma once

#include "sdk/support.h"

namespace tessory::sdk {

// The setting "support.email".
std::string SupportEmail();

// The help page that ships with the game. A conversation is a mail; without an address, or without
// a mail program, the help page opens in its place.
class LocalSupport final : public Support {
 public:
  // There is no account to reach.
  void Install(std::string_view, std::string_view, const Options&) override {}
  void ShowFAQs(const Options& options) override;
  void ShowConversation(const Options& options) override;
};

}  // namespace tessory::sdk
