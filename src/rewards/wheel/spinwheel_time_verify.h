#pragma once

#include <string_view>

#include "platform/time/time_span.h"

// The rest that the wheel takes after a spin, on the device's clock. Only its start is stored.
namespace tessory::SpinwheelTimeVerify {

inline constexpr std::string_view KEY_SPINWHEEL = "Spinwheel";

bool CanSpin();
// As of the last Update; zero when the rest is over.
TimeSpan TimeToNextSpin();
// False when remote tuning has switched the rest off.
bool HasCooldown();
// Whether no rest is running, by the stored stamp.
bool MeetConditionToFreeSpin();

// Rebuilds the state from the stored stamp.
void UpdateTimeToNextSpin();
// Counts down, and ends a rest that has run out.
void Update();
// Starts a rest, unless one is running.
void OnSpin();

}  // namespace tessory::SpinwheelTimeVerify
