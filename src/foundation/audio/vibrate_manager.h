#pragma once

#include "platform/system.h"

// Haptics, behind the player's vibration switch.
namespace tessory::VibrateManager {

bool GetIsVibrate();
void SetIsViBrate(bool on);
void Haptic(platform::HapticKind kind);

}  // namespace tessory::VibrateManager
