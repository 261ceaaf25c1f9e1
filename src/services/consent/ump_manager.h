#pragma once

#include "foundation/core/singleton.h"

namespace tessory {

namespace sdk {
struct Outcome;
}

// Settles the player's privacy consent at launch. Any error of the service ends the wait.
class UmpManager final : public SceneSingleton<UmpManager> {
 public:
  // True until the service has answered, and while a required form is unanswered.
  bool WaitForConsent() const;
  static void ResetConsent();
  void CheckAndLoadConsentFormForiOS();

  void Start() override;

 private:
  void OnConsentInfoUpdated(const sdk::Outcome& outcome);
  Routine CheckOnceUpdated();
  void CheckAndLoadConsentForm();
  void LoadConsentForm();
  void OnLoadConsentForm(const sdk::Outcome& outcome);
  void OnShowForm(const sdk::Outcome& outcome);
  void GiveUp(const sdk::Outcome& outcome);
  // A reply that is dropped if this object has gone.
  auto ReplyTo(void (UmpManager::*answer)(const sdk::Outcome&));

  bool consentInfoUpdated_ = false;
  bool popupLoaded_ = false;
  bool needShowPopup_ = false;
};

}  // namespace tessory
