#pragma once

#include "sdk/consent.h"

namespace tessory::sdk {

// False where consent is required and the player has not agreed.
bool MayKeepUsageLog();

// Asks whether the game may keep its log of events, where the setting "consent.required" says so.
// Either answer settles the matter; closing the form does not.
class LocalConsent final : public Consent {
 public:
  void UpdateInformation(bool underAgeOfConsent, Reply<> reply) override;
  ConsentStatus Status() const override;
  bool IsFormAvailable() const override;
  void LoadForm(Reply<> reply) override;
  void ShowForm(Reply<> reply) override;
  void Reset() override;

 private:
  bool updated_ = false;
};

}  // namespace tessory::sdk
