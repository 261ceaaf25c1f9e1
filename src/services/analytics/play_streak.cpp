#include "services/analytics/play_streak.h"

#include "engine/core/device.h"

namespace tessory {
namespace {

constexpr char KEY_PLAY_DAILY_IN_WEEK_TIMES[] = "firebase_play_in_week_times";
constexpr char KEY_PLAY_DAILY_CONTINOUS_TIMES[] = "firebase_play_continous_times";
constexpr char KEY_LAST_OPEN_TIME[] = "firebase_last_open_time";
constexpr char KEY_NEXT_WEEK_TIME[] = "firebase_next_week_time";

}  // namespace

std::optional<PlayStreak> PlayStreak::Load() {
  const auto lastOpen = DateTime::FromStored(Prefs().GetString(KEY_LAST_OPEN_TIME));
  const auto nextWeek = DateTime::FromStored(Prefs().GetString(KEY_NEXT_WEEK_TIME));
  if (!lastOpen || !nextWeek) return std::nullopt;
  return PlayStreak{*lastOpen, *nextWeek, Prefs().GetInt(KEY_PLAY_DAILY_IN_WEEK_TIMES),
                    Prefs().GetInt(KEY_PLAY_DAILY_CONTINOUS_TIMES)};
}

void PlayStreak::Save() const {
  Prefs().SetString(KEY_LAST_OPEN_TIME, lastOpenTime.ToStored());
  Prefs().SetString(KEY_NEXT_WEEK_TIME, nextWeekTime.ToStored());
  Prefs().SetInt(KEY_PLAY_DAILY_IN_WEEK_TIMES, playInWeekTime);
  Prefs().SetInt(KEY_PLAY_DAILY_CONTINOUS_TIMES, playDailyContinousTime);
}

bool PlayStreak::CountOpen(DateTime now) {
  const int days = (now - lastOpenTime).Days();
  if (days < 1) return false;

  playDailyContinousTime = days == 1 ? playDailyContinousTime + 1 : 1;
  lastOpenTime = lastOpenTime.AddDays(days);
  if (now > nextWeekTime) {
    nextWeekTime = lastOpenTime.AddDays(7);
    playInWeekTime = 1;
  } else {
    ++playInWeekTime;
  }
  return true;
}

}  // namespace tessory
