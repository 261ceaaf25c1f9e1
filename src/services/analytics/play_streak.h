#pragma once

#include <optional>

#include "platform/time/date_time.h"

namespace tessory {

// How regularly the game is opened. Days run from the first open's time of day.
struct PlayStreak {
  // Nothing before the first open, or when a stored date is damaged.
  static std::optional<PlayStreak> Load();
  static PlayStreak FirstOpen(DateTime now) { return {now, now.AddDays(7), 1, 1}; }
  void Save() const;

  // False, changing nothing, when less than a whole day has passed.
  bool CountOpen(DateTime now);

  DateTime lastOpenTime;
  // The end of the current seven-day window.
  DateTime nextWeekTime;
  int playInWeekTime;
  int playDailyContinousTime;
};

}  // namespace tessory
