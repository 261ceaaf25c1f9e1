/*
 * Asks the player whether a usage log may be kept, and stores the answer in the preferences.
 * MayKeepUsageLog reads that answer directly, while LocalConsent steers the form:
 * UpdateInformation comes first, since Status stays Unknown and LoadForm fails until it has run.
 */
#include "sdk/local/local_consent.h"

#include "art/icons.h"
#include "platform/storage/settings.h"
#include "sdk/local/overlay/overlay.h"
#include "sdk/local/reply_later.h"

namespace tessory::sdk {
namespace {

// 1 for yes and 0 for no.
constexpr char kAnswerKey[] = "local_consent_given";
constexpr Vec2 kButtonSize{380, 80};

bool IsRequired() { return Device().settings.GetBool("consent.required"); }

}  // namespace

// A stored answer outweighs the setting, so a 0 keeps the log off even where consent is not
// required. Without an answer the default decides: 1 where consent is not required, 0 where it is.
bool MayKeepUsageLog() { return Prefs().GetInt(kAnswerKey, !IsRequired()) == 1; }

void LocalConsent::UpdateInformation(bool, Reply<> reply) {
  updated_ = true;
  ReplyLater(std::move(reply), {});
}

ConsentStatus LocalConsent::Status() const {
  if (!updated_) return ConsentStatus::Unknown;
  if (!IsRequired()) return ConsentStatus::NotRequired;
  // Obtained means that an answer exists, not that it was yes: a stored 0 counts too.
  return Prefs().HasKey(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool LocalConsent::IsFormAvailable() const { return updated_ && IsRequired(); }

void LocalConsent::LoadForm(Reply<> reply) {
  ReplyLater(std::move(reply), IsFormAvailable() ? Outcome{} : Outcome::Failure("no form"));
}

void LocalConsent::ShowForm(Reply<> reply) {
  Overlay& form = Overlay::Open("consent");
  // Set before any button can close the form. The reply reports success whichever way the form
  // goes, so the caller has to read Status to learn whether an answer was given.
  form.onClosed = [reply = std::move(reply)] { ReplyLater(reply, {}); };
  Node& panel = form.AddPanel("PRIVACY", {510, 650});
  kit::AddIcon(panel, art::icons::shield, {0, 202}, 112);
  kit::AddText(panel, "May Tessory keep a log of how you play?", kit::Wrapped(kit::Ink(31)),
               {{0, 96}, {420, 84}});
  kit::AddText(panel,
               "It notes things like games played and videos watched, and stays on this device. "
               "You can play either way.",
               {.size = 21, .color = kit::kSoftInk, .wrap = true}, {{0, -14}, {420, 120}});

  form.BindAccept(*kit::AddButton(panel, {"I AGREE"}, {{0, -138}, kButtonSize}),
                  [] { Prefs().SetInt(kAnswerKey, 1); });
  kit::AddButton(panel, {.text = "NO, THANKS", .paint = kit::Paint::Wood}, {{0, -230}, kButtonSize})
      ->OnClick("Overlay.Decline", [&form] {
        // Stored before Close, which runs onClosed, so whoever gets the reply finds the answer in
        // place.
        Prefs().SetInt(kAnswerKey, 0);
        form.Close();
      });
}

void LocalConsent::Reset() {
  Prefs().DeleteKey(kAnswerKey);
  updated_ = false;
}

}  // namespace tessory::sdk
