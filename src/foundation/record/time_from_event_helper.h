#pragma once

#include <string_view>

#include "engine/core/device.h"

// Events stamped with the local time under a preference key. A stamp that is missing or does not
// read means that the event never happened.
namespace tessory::TimeFromEventHelper {

using tessory::Now;

void OnEventExecute(std::string_view key);
// The earliest date for an event that never happened.
DateTime GetDateTimeExecuteEvent(std::string_view key);
// Zero for an event that never happened.
TimeSpan TimeFromEvent(std::string_view key);

// Whether that many hours have passed.
bool MeetConditionToExecuteNextEvent(std::string_view key, float waitingHours);
// Whether a later calendar day has begun. `onDaySkipped` runs if a whole day lies between.
bool MeetConditionToExecuteNextEvent(std::string_view key, const Action& onDaySkipped = {});

}  // namespace tessory::TimeFromEventHelper
