#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"

// What the statistics panel shows, worked out from the records and the date.
namespace tessory {

class StatisticData;

inline constexpr float MIN_HEIGHT_PROGRESSBAR = 8;
inline constexpr float MAX_HEIGHT_PROGRESSBAR = 258.7f;

enum class ChartPeriod { Day, Month, Year };

struct ChartBar {
  std::string label;
  int64_t score;
  // Of the best score in the chart, from 0 to 1.
  float fraction;
};

struct Chart {
  // Followed by the score of the last bar.
  std::string_view bestCaption;
  std::string interval;
  // The oldest first; the last is the current day, month or year.
  std::vector<ChartBar> bars;
};

int BarCount(ChartPeriod period);
Chart MakeChart(const StatisticData& data, ChartPeriod period, DateTime now);
float BarHeight(float fraction);
std::string_view GetPageTitle(ChartPeriod period);

// "st", "nd", "rd" or "th".
std::string_view ToOrdinal(int value);
// Rich text.
std::string RankText(int rank);

}  // namespace tessory
