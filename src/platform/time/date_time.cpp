/*
 * Turns tick counts into calendar fields, texts and stored numbers, and back. Computed dates go
 * through FromTicks, which clamps the count to 0 through kMaxTicks, so the field methods can
 * divide ticks without meeting a negative. The calendar comes from chrono and the zone from
 * localtime_r. Converting between local and UTC shifts the ticks as well as the kind, and
 * subtraction, on which the header's comparisons rest, converts only when one date is local and
 * the other UTC.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace tessory {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;
constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kDay = TimeSpan::kTicksPerDay;
// The last tick of 9999-12-31: years 1 to 9999 have 3,652,059 days.
constexpr int64_t kMaxTicks = 3'652'059 * kDay - 1;
constexpr int64_t kUnixEpochSeconds = 719'162 * (kDay / kSecond);
constexpr chrono::sys_days kFirstDay{chrono::year(1) / 1 / 1};

constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
// The low 62 bits reach about 4.6e18, enough for kMaxTicks at about 3.2e18.
constexpr uint64_t kTicksMask = kUtcBit - 1;

chrono::year_month_day CalendarDay(int64_t ticks) { return kFirstDay + chrono::days(ticks / kDay); }

// How far the local clock is ahead of UTC at an instant.
int64_t ZoneOffset(int64_t utcTicks) {
  const std::time_t time = utcTicks / kSecond - kUnixEpochSeconds;
  std::tm local{};
  return localtime_r(&time, &local) ? local.tm_gmtoff * kSecond : 0;
}

// A reading that the clocks showed twice is taken as the later. One that they skipped moves
// forwards, so that a skipped midnight stays on its own day.
int64_t ZoneOffsetOfReading(int64_t localTicks) {
  // Tries the offset of a day later first. Say clocks go from +1 to +2 at 01:00 UTC, skipping
  // 02:00 to 03:00. For 02:30, +2 gives 00:30 UTC, where +1 still holds, so +1 is used and the
  // instant is 01:30 UTC, shown as 03:30. When clocks go back, the later offset passes the test
  // for a repeated reading.
  const int64_t after = ZoneOffset(localTicks + kDay);
  return ZoneOffset(localTicks - after) == after ? after : ZoneOffset(localTicks - kDay);
}

bool AreOnDifferentClocks(DateTime a, DateTime b) {
  constexpr auto kNone = DateTime::Kind::Unspecified;
  return a.GetKind() != b.GetKind() && a.GetKind() != kNone && b.GetKind() != kNone;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // For blank text the search gives npos; the minimum then removes everything, and npos + 1 below
  // makes an empty result.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

// Whether `text` is `shape` with a digit in place of every '0'.
bool HasShape(std::string_view text, std::string_view shape) {
  return std::equal(text.begin(), text.end(), shape.begin(), shape.end(), [](char c, char wanted) {
    return wanted == '0' ? c >= '0' && c <= '9' : c == wanted;
  });
}

}  // namespace

// Converts whole seconds and the fraction apart, because a double cannot hold every tick of a long
// span. 1.5 gives 10,000,000 + 5,000,000 ticks. The clamp keeps the product within 64 bits, and
// NaN becomes zero.
TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return {};
  constexpr int64_t kLimit = kMaxTicks / kSecond + 1;
  double whole = 0;
  const double fraction = std::modf(std::clamp<double>(seconds, -kLimit, kLimit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * kSecond + std::llround(fraction * kSecond));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  const chrono::sys_days firstOfMonth{chrono::year(std::clamp(year, 1, kLastYear)) /
                                      std::clamp(month, 1, kMonthsPerYear) / 1};
  // Only year and month are clamped; the other fields may overflow into the next. 30 February 2026
  // is 1 February plus 29 days, so 2 March. Doubles keep extreme fields from overflowing an int.
  const double days = static_cast<double>((firstOfMonth - kFirstDay).count()) + day - 1;
  *this = FromTicks(0, kind).AddSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromTicks(int64_t ticks, Kind kind) {
  DateTime date;
  date.ticks_ = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  date.kind_ = kind;
  return date;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return FromTicks(kUnixEpochSeconds * kSecond, Kind::Utc).AddSeconds(static_cast<double>(seconds));
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int64_t DateTime::ToBinary() const {
  if (kind_ == Kind::Unspecified) return ticks_;
  // A local date is stored as its instant, so in another time zone it reads back as that zone's
  // time.
  const auto ticks = static_cast<uint64_t>(ToUtc().ticks_);
  return static_cast<int64_t>(ticks | (kind_ == Kind::Utc ? kUtcBit : kLocalBit));
}

DateTime DateTime::FromBinary(int64_t binary) {
  const auto bits = static_cast<uint64_t>(binary);
  const auto ticks = static_cast<int64_t>(bits & kTicksMask);
  if (bits & kLocalBit) return FromTicks(ticks, Kind::Utc).ToLocal();
  return FromTicks(ticks, bits & kUtcBit ? Kind::Utc : Kind::Unspecified);
}

std::string DateTime::ToStored() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromStored(std::string_view text) {
  text = Trim(text);
  int64_t binary = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces, hence the trimming, and it may stop early, hence the test that it
  // reached the end.
  const auto [stop, error] = std::from_chars(text.data(), end, binary);
  if (error != std::errc{} || stop != end) return std::nullopt;
  // Turned down here, because FromBinary would clamp it to the year 9999.
  if ((static_cast<uint64_t>(binary) & kTicksMask) > kMaxTicks) return std::nullopt;
  return FromBinary(binary);
}

std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", Year(), Month(), Day(), Hour(),
                     Minute(), Second(), kind_ == Kind::Utc ? "Z" : "");
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
  std::string full(Trim(text));
  if (HasShape(full, "0000-00-00")) full += "T00:00:00";
  const bool utc = HasShape(full, "0000-00-00T00:00:00Z");
  if (!utc && !HasShape(full, "0000-00-00T00:00:00")) return std::nullopt;

  // stoi stops at the separator after the digits, so each field needs only its start.
  const auto field = [&](size_t start) { return std::stoi(full.substr(start)); };
  const DateTime date(field(0), field(5), field(8), field(11), field(14), field(17),
                      utc ? Kind::Utc : Kind::Local);
  // A field out of range, such as 30 February, does not survive the way back.
  if (date.ToIso() != full) return std::nullopt;
  return date;
}

std::string DateTime::Format(const char* pattern) const {
  // The ticks already hold the local reading, so gmtime_r splits them without shifting the zone
  // again.
  const std::time_t reading = ticks_ / kSecond - kUnixEpochSeconds;
  std::tm fields{};
  gmtime_r(&reading, &fields);
  char text[128];
  // strftime returns 0 when the result does not fit, which gives an empty string.
  return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

int DateTime::Year() const { return int{CalendarDay(ticks_).year()}; }

int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDay(ticks_).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDay(ticks_).day()}); }

int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1, 0, 0, 0, kind_)).Days() + 1;
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(CalendarDay(ticks_)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
  // Months counted from year 0. For 31 January 2026 plus one month, 24,313 / 12 is 2026 and the
  // remainder 1 means February, where the day becomes 28.
  const int64_t index = int64_t{Year()} * kMonthsPerYear + Month() - 1 + months;
  const auto year = static_cast<int>(index / kMonthsPerYear);
  if (year < 1 || year > kLastYear) return FromTicks(year < 1 ? 0 : kMaxTicks, kind_);
  const int month = static_cast<int>(index % kMonthsPerYear) + 1;
  const int day = std::min(Day(), DaysInMonth(year, month));
  return DateTime(year, month, day, 0, 0, 0, kind_) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
  // The clamp keeps the product within an int and still reaches either end of the calendar.
  return AddMonths(std::clamp(years, -kLastYear, kLastYear) * kMonthsPerYear);
}

DateTime DateTime::ToLocal() const {
  return kind_ == Kind::Local ? *this : FromTicks(ticks_ + ZoneOffset(ticks_), Kind::Local);
}

DateTime DateTime::ToUtc() const {
  return kind_ == Kind::Utc ? *this : FromTicks(ticks_ - ZoneOffsetOfReading(ticks_), Kind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Both terms are at most kMaxTicks in size, so the sum fits in 64 bits before FromTicks clamps
  // it.
  return FromTicks(ticks_ + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks), kind_);
}

TimeSpan DateTime::operator-(DateTime other) const {
  // A date of no kind is never converted here; its reading is subtracted as it stands.
  if (AreOnDifferentClocks(*this, other)) return TimeSpan(ToUtc().ticks_ - other.ToUtc().ticks_);
  return TimeSpan(ticks_ - other.ticks_);
}

}  // namespace tessory
