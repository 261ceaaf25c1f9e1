/*
 * Turns stored scores into the text and bar sizes the statistics panel shows. MakeChart finds the
 * best score of the whole span, BarOf gives each period's label and score, and each bar is scaled
 * against that best; BarHeight later turns the fraction into a height. Nothing here keeps state,
 * and the caller supplies the date.
 */
#include "cosmetics/statistics/statistic_chart.h"

#include <algorithm>

#include <fmt/core.h>

#include "cosmetics/statistics/statistic_data.h"

namespace tessory {
namespace {

ChartBar BarOf(const StatisticData& data, ChartPeriod period, DateTime now, int periodsAgo) {
  if (period == ChartPeriod::Day) {
    const DateTime day = now.AddDays(-periodsAgo);
    return {std::to_string(day.Day()), data.GetScoreByDay(day)};
  }
  if (period == ChartPeriod::Month) {
    const DateTime day = now.AddMonths(-periodsAgo);
    return {std::to_string(day.Month()), data.GetBestScoreInMonth(day, now)};
  }
  const DateTime day = now.AddYears(-periodsAgo);
  return {std::to_string(day.Year()), data.GetBestScoreInYear(day, now)};
}

}  // namespace

int BarCount(ChartPeriod period) { return period == ChartPeriod::Year ? 3 : 7; }

Chart MakeChart(const StatisticData& data, ChartPeriod period, DateTime now) {
  const int count = BarCount(period);
  Chart chart;
  int64_t best = 0;
  switch (period) {
    case ChartPeriod::Day:
      chart = {"Best today: ", now.Format("%B")};
      // Both ends count, so seven bars start six days back: 1 - 7 = -6.
      best = data.GetBestScoreInDayRange(now.AddDays(1 - count), now);
      break;
    case ChartPeriod::Month:
      chart = {"Best this month: ", "Month"};
      best = data.GetBestScoreByLastXMonths(count, now);
      break;
    case ChartPeriod::Year:
      chart = {"Best this year: ", "Year"};
      best = data.GetBestScoreByLastXYears(count, now);
      break;
  }
  for (int periodsAgo = count - 1; periodsAgo >= 0; --periodsAgo) {
    ChartBar& bar = chart.bars.emplace_back(BarOf(data, period, now, periodsAgo));
    // A span without scores has a best of 0; its bars get 0 and the division is skipped.
    bar.fraction = best > 0 ? static_cast<float>(bar.score) / static_cast<float>(best) : 0;
  }
  return chart;
}

float BarHeight(float fraction) {
  // Half of the best gives 258.7 * 0.5 = 129.35, while an empty period still shows a stub 8 high.
  return std::max(MIN_HEIGHT_PROGRESSBAR, MAX_HEIGHT_PROGRESSBAR * fraction);
}

std::string_view GetPageTitle(ChartPeriod period) {
  // The order must follow ChartPeriod, whose value is the index.
  constexpr std::string_view kTitles[] = {"WEEK", "MONTH", "YEAR"};
  return kTitles[static_cast<int>(period)];
}

std::string_view ToOrdinal(int value) {
  const int lastTwo = value % 100;
  // 11, 12 and 13 break the last-digit rule: 112 gives "th", but 122 gives "nd".
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  const int last = value % 10;
  return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

std::string RankText(int rank) {
  if (rank <= 0) return "Not ranked";
  return fmt::format("Your current rank is {}<sup><size=125%>{}</sup>", rank, ToOrdinal(rank));
}

}  // namespace tessory
