// The input is a mode's stored statistics. They must chart, and survive being saved again.

#include "cosmetics/statistics/statistic_chart.h"
#include "cosmetics/statistics/statistic_data.h"
#include "fuzz/fuzz.h"

namespace tessory {

void Fuzz(std::string_view input) {
  const DateTime today(2026, 3, 10);
  StatisticData data = StatisticData::FromJson(input);
  data.AddNewScore({100, today});

  for (const ChartPeriod period : {ChartPeriod::Day, ChartPeriod::Month, ChartPeriod::Year}) {
    for (const ChartBar& bar : MakeChart(data, period, today).bars) {
      FUZZ_CHECK(bar.score >= 0 && bar.fraction >= 0 && bar.fraction <= 1);
    }
  }
  const std::string saved = data.ToJson();
  FUZZ_CHECK(StatisticData::FromJson(saved).ToJson() == saved);
}

}  // namespace tessory
