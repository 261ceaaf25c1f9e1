/*
 * Reads the system's clocks: calendar time as a UTC date, and steady seconds that suit measuring
 * intervals.
 */
#include "platform/time/clock.h"

#include <chrono>

namespace tessory::platform {

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  // Counted from 1970, hence the sum with Unix second 0.
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(0) +
         TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace tessory::platform
