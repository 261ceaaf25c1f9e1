#pragma once

#include "sdk/outcome.h"

namespace tessory::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// Knows whether the player's privacy consent is needed, and asks for it.
class Consent {
 public:
  virtual ~Consent() = default;
  virtual void UpdateInformation(bool underAgeOfConsent, Reply<> reply) = 0;
  // Unknown until the information has been updated.
  virtual ConsentStatus Status() const = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual void LoadForm(Reply<> reply) = 0;
  // Shows the form that was loaded last, and answers when it is dismissed.
  virtual void ShowForm(Reply<> reply) = 0;
  // Forgets what the player answered.
  virtual void Reset() = 0;
};

}  // namespace tessory::sdk
