/*
 * Takes the player through the consent service: update the information, check for a form, load it,
 * show it if consent is required, and load again after each showing until it no longer is. Each
 * step starts from the reply to the one before, and an error at any of them ends in GiveUp. Other
 * code follows the progress through WaitForConsent, which reads the flags set on the way.
 */
#include "services/consent/ump_manager.h"

#include "platform/log.h"
#include "sdk/consent.h"
#include "sdk/services.h"

namespace tessory {
namespace {

using sdk::ConsentStatus;

sdk::Consent& Consent() { return *PerRun<sdk::Services>().consent; }

std::string_view NameOf(ConsentStatus status) {
  // Indexed by the status value, so the names must follow the order of ConsentStatus.
  constexpr std::string_view kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
  return kNames[static_cast<int>(status)];
}

}  // namespace

auto UmpManager::ReplyTo(void (UmpManager::*answer)(const sdk::Outcome&)) {
  return [self = Handle<UmpManager>(this), answer](const sdk::Outcome& outcome) {
    if (self) (*self.*answer)(outcome);
  };
}

bool UmpManager::WaitForConsent() const {
  // needShowPopup_ stays true after the player has answered the form, so it is the Obtained status
  // that ends the wait then.
  return !popupLoaded_ || (needShowPopup_ && Consent().Status() != ConsentStatus::Obtained);
}

void UmpManager::ResetConsent() { Consent().Reset(); }

void UmpManager::Start() {
  Consent().UpdateInformation(/*underAgeOfConsent=*/false,
                              ReplyTo(&UmpManager::OnConsentInfoUpdated));
}

void UmpManager::OnConsentInfoUpdated(const sdk::Outcome& outcome) {
  consentInfoUpdated_ = true;
  if (outcome.IsCompleted()) return CheckAndLoadConsentForm();
  // No form check follows a failed update, so the flag is raised here, or WaitForConsent would
  // stay true.
  popupLoaded_ = true;
  GiveUp(outcome);
}

void UmpManager::CheckAndLoadConsentFormForiOS() { StartRoutine(CheckOnceUpdated()); }

Routine UmpManager::CheckOnceUpdated() {
  // The flag is also set when the update fails, so this wait ends with either answer.
  co_await Until([this] { return consentInfoUpdated_; });
  CheckAndLoadConsentForm();
}

void UmpManager::CheckAndLoadConsentForm() {
  const bool available = Consent().IsFormAvailable();
  Log::Info("UMP - ConsentInformation.IsConsentFormAvailable {}", available);
  popupLoaded_ = true;
  if (available) LoadConsentForm();
}

void UmpManager::LoadConsentForm() { Consent().LoadForm(ReplyTo(&UmpManager::OnLoadConsentForm)); }

void UmpManager::OnLoadConsentForm(const sdk::Outcome& outcome) {
  if (!outcome.IsCompleted()) return GiveUp(outcome);
  Log::Info("UMP - ConsentStatus {}", NameOf(Consent().Status()));
  if (Consent().Status() != ConsentStatus::Required) return;
  needShowPopup_ = true;
  Consent().ShowForm(ReplyTo(&UmpManager::OnShowForm));
}

// The form comes back for as long as consent stays required.
void UmpManager::OnShowForm(const sdk::Outcome& outcome) {
  if (!outcome.IsCompleted()) return GiveUp(outcome);
  // Loading again rereads the status: Required shows another form, anything else stops the loop.
  LoadConsentForm();
}

void UmpManager::GiveUp(const sdk::Outcome& outcome) {
  Log::Error("UMP - {}", outcome.error);
  // Releases WaitForConsent even though consent was not obtained.
  needShowPopup_ = false;
}

}  // namespace tessory
