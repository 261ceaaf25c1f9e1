/*
 * Holds a duration as one signed 64-bit count of ticks, so comparing, negating and adding are
 * plain integer work. The larger factories scale their argument down to seconds and end in
 * FromSeconds, which thereby settles range and NaN for them too. A span is read either as whole
 * components, which fit together like a clock's digits, or as a fractional total in one unit.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace tessory {

// A length of time, in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  // These stop at the calendar's length, and take NaN for zero.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr int64_t Ticks() const { return ticks_; }

  // The components, as in "2 days 03:04:05"; all negative in a negative span.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // The division drops the smaller units and the remainder drops the larger: 2 days 03:04:05 is 51
  // whole hours, and 51 % 24 leaves 3. Both cut toward zero, so -90 minutes reads as -1 hour and
  // -30 minutes.
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }

 private:
  // Divides as doubles to keep the fraction: 90 minutes in hours is 1.5.
  constexpr double In(int64_t unit) const {
    return static_cast<double>(ticks_) / static_cast<double>(unit);
  }

  int64_t ticks_ = 0;
};

}  // namespace tessory
