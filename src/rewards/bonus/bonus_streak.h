#pragma once

#include <optional>

#include "platform/time/date_time.h"

// The daily bonus in the player's record: one claim to a calendar day, and a streak that a day
// without one ends.
namespace tessory::BonusStreak {

// Ends the streak if a day was missed.
bool CanClaim(DateTime now);
// The bookkeeping of a claim.
void SetDailyBonusData(DateTime now);
// In seconds; 0 when it is due. This too ends the streak if a day was missed.
double GetRemainingTimeToGetNextDailyBonus(DateTime now);

// Days claimed in a row, which keeps counting past seven.
int GetDailyBonusCount();
// The index of the day that is claimed next; the seventh repeats.
int DayInPlay();
// Nothing once the streak has ended.
std::optional<DateTime> GetLastTimeClaimDailyBonus();
bool MissedADay(DateTime lastClaim, DateTime now);

}  // namespace tessory::BonusStreak
