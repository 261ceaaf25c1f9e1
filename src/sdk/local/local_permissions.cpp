/*
 * Keeps the player's answer to each permission question in the preferences. Request asks through
 * an overlay and stores the result, which StatusOf reads back.
 */
#include "sdk/local/local_permissions.h"

#include "art/icons.h"
#include "engine/core/device.h"
#include "sdk/local/overlay/overlay.h"

namespace tessory::sdk {
namespace {

const char* KeyOf(Permission permission) {
  return permission == Permission::Tracking ? "local_permission_tracking"
                                            : "local_permission_notifications";
}

Question QuestionFor(Permission permission) {
  const bool tracking = permission == Permission::Tracking;
  return {.name = "permission",
          .title = "PERMISSION",
          .icon = tracking ? art::icons::target : art::icons::bell,
          .text = tracking
                      ? "Allow Tessory to track your activity, so that ads suit your interests?"
                      : "Allow Tessory to send you notifications?",
          .accept = "ALLOW",
          .decline = "DON'T ALLOW"};
}

}  // namespace

Authorization LocalPermissions::StatusOf(Permission permission) const {
  // The stored number is the enumerator's own value, so renumbering Authorization would change the
  // meaning of answers already kept.
  return static_cast<Authorization>(Prefs().GetInt(KeyOf(permission)));
}

void LocalPermissions::Request(Permission permission) {
  // A question is put only while no answer is stored. Dismissing it, with the back key for
  // instance, reports false and is stored as DENIED, so later requests return here.
  if (StatusOf(permission) != Authorization::NOT_DETERMINED) return;
  Ask(QuestionFor(permission), [permission](bool allowed) {
    const Authorization status = allowed ? Authorization::AUTHORIZED : Authorization::DENIED;
    Prefs().SetInt(KeyOf(permission), static_cast<int>(status));
  });
}

}  // namespace tessory::sdk
