/*
 * Checks the date type at its edges: stored and ISO text, the limits of the calendar, month ends
 * and clock changes. Tests whose results depend on local time set TZ for their own scope, so the
 * machine's zone plays no part in them. Text that is no date gives no value, whereas arithmetic
 * and raw binary values are held within the years 1 to 9999.
 */
#include "platform/time/date_time.h"

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/time/clock.h"

namespace tessory {
namespace {

constexpr auto kUtc = DateTime::Kind::Utc;

TEST(DateTime, StoresTheInstantWithItsKind) {
  const ScopedVariable zone("TZ", "Europe/Berlin");
  const DateTime utc(2026, 12, 18, 14, 45, 17, kUtc);
  // The top bits hold the kind. Taking 2^62 from this number, or adding 2^63 to the local one
  // below, leaves the same 639332019170000000, the 100-nanosecond ticks of the UTC instant since
  // year 1.
  EXPECT_EQ(utc.ToStored(), "5251018037597387904");
  EXPECT_EQ(utc.ToLocal().ToStored(), "-8584040017684775808");
  EXPECT_EQ(DateTime::FromStored("5251018037597387904")->ToIso(), "2026-12-18T14:45:17Z");
  EXPECT_EQ(DateTime::FromStored("-8584040017684775808")->ToIso(), "2026-12-18T15:45:17");
  EXPECT_EQ(DateTime::FromStored(DateTime::Min().ToStored()), DateTime::Min());
  // Equality goes by the instant, though the two show different hours.
  EXPECT_EQ(utc, utc.ToLocal());
}

TEST(DateTime, RefusesTextThatIsNoDate) {
  // The twenty digits overflow 64 bits, and -1 is a whole number that stands for no date.
  for (const char* text : {"", " ", "soon", "12x", "1.5", "99999999999999999999", "-1"}) {
    EXPECT_FALSE(DateTime::FromStored(text)) << text;
  }
  for (const char* text : {"", "2026-02-30", "2026-13-01", "2026-03-10T24:00:00", "0000-01-01",
                           "2026-3-10", "2026-03-10T12:00:00x"}) {
    EXPECT_FALSE(DateTime::FromIso(text)) << text;
  }
  EXPECT_EQ(DateTime::FromIso("2028-02-29"), DateTime(2028, 2, 29));
}

TEST(DateTime, StaysOnTheCalendarForAnyInput) {
  for (const int64_t binary : {INT64_MIN, INT64_MIN + 1, int64_t{-1}, int64_t{0}, INT64_MAX}) {
    const DateTime date = DateTime::FromBinary(binary);
    // A move of 1e300 days exceeds any 64-bit count of ticks, so it must be limited before it
    // becomes an integer.
    for (const DateTime moved : {date, date.AddDays(1e300), date.AddDays(-1e300), date.ToUtc(),
                                 date.AddYears(INT32_MAX), date.AddMonths(INT32_MIN)}) {
      EXPECT_GE(moved.Year(), 1);
      EXPECT_LE(moved.Year(), 9999);
    }
  }
}

TEST(DateTime, FollowsTheCalendar) {
  const DateTime date(2028, 12, 31, 23, 59, 58);
  EXPECT_EQ(date.DayOfYear(), 366);
  EXPECT_EQ(date.DayOfWeek(), 0);
  EXPECT_EQ(date.AddSeconds(2).ToIso(), "2029-01-01T00:00:00");
  // There is no 31 February, so the day drops to the month's last. The next line passes through 29
  // February 2028 on its way to 2029.
  EXPECT_EQ(date.AddMonths(2).ToIso(), "2029-02-28T23:59:58");
  EXPECT_EQ(date.AddMonths(-10).AddYears(1).ToIso(), "2029-02-28T23:59:58");
  EXPECT_EQ(date.Format("%d %b %Y"), "31 Dec 2028");
  EXPECT_EQ(DateTime::FromUnixSeconds(86400).ToIso(), "1970-01-02T00:00:00Z");
}

TEST(DateTime, CountsWholeDaysAcrossAClockChange) {
  const ScopedVariable zone("TZ", "America/New_York");
  const DateTime before(2026, 3, 7, 12);
  platform::ManualClock clock(before);
  clock.Advance(23 * 3600);
  // The clocks skip an hour on 8 March, so 23 real hours lead from noon to noon. Since counts
  // those hours, while subtracting dates counts calendar days, here from 7 to 9 March.
  EXPECT_EQ(clock.Now().ToIso(), "2026-03-08T12:00:00");
  EXPECT_EQ(clock.Now().Since(before).TotalHours(), 23);
  EXPECT_EQ((clock.Now().AddDays(1).Date() - before.Date()).TotalDays(), 2);
}

TEST(DateTime, KeepsItsDayWhenStoredAroundAClockChange) {
  // Here the clocks skip the midnight of 6 September, and repeat the last hour of 4 April.
  const ScopedVariable zone("TZ", "America/Santiago");
  for (const DateTime start : {DateTime(2026, 9, 4), DateTime(2026, 4, 3)}) {
    for (int hour = 0; hour < 96; ++hour) {
      const DateTime date = start.AddHours(hour);
      // A midnight that does not exist must not come back as 23:00 of the day before.
      EXPECT_EQ(DateTime::FromStored(date.ToStored())->Date(), date.Date()) << date.ToIso();
    }
  }
}

}  // namespace
}  // namespace tessory
