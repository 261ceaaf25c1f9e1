/*
 * Stamps events with the present time, and tells from the stamp how long ago they happened or
 * whether they may run again.
 */
#include "foundation/record/time_from_event_helper.h"

#include "foundation/record/preference_keys.h"

namespace tessory::TimeFromEventHelper {

void OnEventExecute(std::string_view key) { DateKey{key}.Set(Now()); }

DateTime GetDateTimeExecuteEvent(std::string_view key) {
  return DateKey{key}.Get().value_or(DateTime::Min());
}

TimeSpan TimeFromEvent(std::string_view key) {
  const auto stamp = DateKey{key}.Get();
  return stamp ? Now() - *stamp : TimeSpan();
}

bool MeetConditionToExecuteNextEvent(std::string_view key, float waitingHours) {
  const TimeSpan elapsed = TimeFromEvent(key);
  // TimeFromEvent gives zero when there is no stamp, so a first event need not wait.
  return elapsed == TimeSpan() || elapsed.TotalHours() >= waitingHours;
}

bool MeetConditionToExecuteNextEvent(std::string_view key, const Action& onDaySkipped) {
  const auto stamp = DateKey{key}.Get();
  if (!stamp) return true;
  // Dates are compared, not hours: from 23:50 to 00:10 is 1 day. Monday to Wednesday is 2, which
  // also runs onDaySkipped.
  const int days = (Now().Date() - stamp->ToLocal().Date()).Days();
  if (days > 1 && onDaySkipped) onDaySkipped();
  return days > 0;
}

}  // namespace tessory::TimeFromEventHelper
