/*
 * Keeps the vibration switch as a stored number, where only 1 means on, and checks it before
 * passing on a haptic.
 */
#include "foundation/audio/vibrate_manager.h"

#include "foundation/record/preference_keys.h"

namespace tessory::VibrateManager {
namespace {

constexpr IntKey kVibrate{"vibrate", 1};

}  // namespace

bool GetIsVibrate() { return kVibrate.Get() == 1; }
void SetIsViBrate(bool on) { kVibrate.Set(on ? 1 : 0); }

void Haptic(platform::HapticKind kind) {
  if (GetIsVibrate()) Device().system.Haptic(kind);
}

}  // namespace tessory::VibrateManager
