#include "rewards/bonus/bonus_streak.h"

#include <algorithm>

#include "foundation/record/preference_keys.h"
#include "rewards/bonus/daily_bonus_data.h"

namespace tessory::BonusStreak {
namespace {

constexpr IntKey kCount{"daily_bonus_count"};
constexpr DateKey kFirstDay{"first_day_daily_bonus"};
constexpr DateKey kLastClaim{"last_time_claim_daily_bonus"};
// The last claim of a streak that has ended. Without it, a clock that went forward and back again
// would be paid a second time for that day.
constexpr DateKey kEndedAt{"ended_streak_daily_bonus"};

DateTime MidnightAfter(DateTime time) { return time.ToLocal().Date().AddDays(1); }

bool HasBegun() { return Prefs().HasKey(kFirstDay.name); }

// The last claim that stands in the way of another.
std::optional<DateTime> LastPaid() {
  const auto last = HasBegun() ? kLastClaim.Get() : std::nullopt;
  return last ? last : kEndedAt.Get();
}

void EndIfADayWasMissed(DateTime now) {
  const auto last = kLastClaim.Get();
  if (!last || !MissedADay(*last, now)) return;
  kEndedAt.Set(*last);
  Prefs().DeleteKey(kFirstDay.name);
  Prefs().DeleteKey(kLastClaim.name);
  kCount.Set(0);
}

}  // namespace

bool MissedADay(DateTime lastClaim, DateTime now) { return now.Date() > MidnightAfter(lastClaim); }

bool CanClaim(DateTime now) {
  EndIfADayWasMissed(now);
  const auto paid = LastPaid();
  return !paid || now > MidnightAfter(*paid);
}

void SetDailyBonusData(DateTime now) {
  kCount.Set(HasBegun() ? GetDailyBonusCount() : 0);
  kCount.Increase();
  kLastClaim.Set(now);
  if (!HasBegun()) kFirstDay.Set(now);
  Prefs().DeleteKey(kEndedAt.name);
}

double GetRemainingTimeToGetNextDailyBonus(DateTime now) {
  return CanClaim(now) ? 0 : MidnightAfter(*LastPaid()).Since(now).TotalSeconds();
}

int GetDailyBonusCount() { return std::max(0, kCount.Get()); }
int DayInPlay() { return std::min(GetDailyBonusCount(), kLastBonusDay); }
std::optional<DateTime> GetLastTimeClaimDailyBonus() { return kLastClaim.Get(); }

}  // namespace tessory::BonusStreak
