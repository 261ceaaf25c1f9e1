/*
 * Shows alerts as a question without a decline text, so there is one button and nobody is told the
 * answer.
 */
#pragma once

#include "art/icons.h"
#include "sdk/alerts.h"
#include "sdk/local/overlay/overlay.h"

namespace tessory::sdk {

class LocalAlerts final : public Alerts {
 public:
  void Show(std::string title, std::string message, std::string button) override {
    Ask({"alert", std::move(title), art::icons::alert, std::move(message), std::move(button)});
  }
};

}  // namespace tessory::sdk
