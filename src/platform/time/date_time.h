#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/time_span.h"

namespace tessory {

// A reading of a calendar and clock: 100 ns ticks since 0001-01-01, and whose clock it was.
// Results beyond the years 1 to 9999 stop at the nearer end.
//
// Arithmetic is on the reading, so a local day is always 24 hours and day rules hold across
// daylight-saving changes; `Since` gives the time that really passed. A local and a UTC date are
// compared and subtracted as instants.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           Kind kind = Kind::Local);
  static DateTime FromTicks(int64_t ticks, Kind kind);
  static DateTime FromUnixSeconds(int64_t seconds);
  static constexpr DateTime Min() { return {}; }
  static int DaysInMonth(int year, int month);

  // The stored number: UTC ticks, with bit 62 set for a UTC date and bit 63 for a local one.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t binary);
  // The stored text: that number as a signed decimal. Text that is no date gives nothing.
  std::string ToStored() const;
  static std::optional<DateTime> FromStored(std::string_view text);
  // "2026-03-10T12:00:00", followed by "Z" for UTC. Parsing also takes a date alone.
  std::string ToIso() const;
  static std::optional<DateTime> FromIso(std::string_view text);
  // With the fields of strftime, in English: Format("%d %b %Y") is "10 Mar 2026".
  std::string Format(const char* pattern) const;

  int64_t Ticks() const { return ticks_; }
  Kind GetKind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // 1 January is 1.
  int DayOfWeek() const;  // Sunday is 0.
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  // A date of no kind is taken to be of the other kind.
  DateTime ToLocal() const;
  DateTime ToUtc() const;
  TimeSpan Since(DateTime earlier) const { return ToUtc() - earlier.ToUtc(); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const;
  std::strong_ordering operator<=>(DateTime other) const { return (*this - other).Ticks() <=> 0; }
  bool operator==(const DateTime& other) const { return (*this - other).Ticks() == 0; }

 private:
  int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};

}  // namespace tessory
