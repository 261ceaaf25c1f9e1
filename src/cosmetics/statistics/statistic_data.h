#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"

namespace tessory {

struct StatisticDay {
  int64_t score = 0;
  DateTime timeRecorded;
};

// One mode's best score of each calendar day. Ranges include both their ends, and give 0 when they
// hold no record.
class StatisticData {
 public:
  // A damaged record is left out; the others are kept.
  static StatisticData FromJson(std::string_view text);
  std::string ToJson() const;

  void AddNewScore(const StatisticDay& day);

  int64_t GetScoreByDay(DateTime day) const { return GetBestScoreInDayRange(day, day); }
  int64_t GetBestScoreInDayRange(DateTime startDay, DateTime endDay) const;
  // These leave out the days after `currentDate`.
  int64_t GetBestScoreInMonth(DateTime day, DateTime currentDate) const;
  int64_t GetBestScoreInYear(DateTime day, DateTime currentDate) const;
  int64_t GetBestScoreByLastXMonths(int count, DateTime currentDate) const;
  int64_t GetBestScoreByLastXYears(int count, DateTime currentDate) const;

  // In the order they were added.
  std::vector<StatisticDay> StatisticDays;
  // There is something to write.
  bool anyChanged = false;
};

}  // namespace tessory
