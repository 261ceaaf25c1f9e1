/*
 * Checks the daily score records and the charts drawn from them. Records hold one best score per
 * day, are written to JSON and read back, and are grouped by MakeChart into bars for the last
 * days, months or years before a given moment. That moment is passed in, so the tests can place it
 * at the end of a year or next to a leap day without a clock. Helpers turn bars and scores into
 * short values that one comparison can check.
 */
#include "cosmetics/statistics/statistic_data.h"

#include <gmock/gmock.h>

#include "cosmetics/statistics/statistic_chart.h"

namespace tessory {
namespace {

using testing::ElementsAre;

// "label=score" for each bar.
std::string Bars(const StatisticData& data, ChartPeriod period, DateTime now) {
  std::string text;
  for (const ChartBar& bar : MakeChart(data, period, now).bars) {
    text += fmt::format("{}{}={}", text.empty() ? "" : " ", bar.label, bar.score);
  }
  return text;
}

// Keeps the stored order, so that ElementsAre also checks which day comes last.
std::vector<int64_t> Scores(const StatisticData& data) {
  std::vector<int64_t> scores;
  for (const StatisticDay& day : data.StatisticDays) scores.push_back(day.score);
  return scores;
}

TEST(StatisticData, KeepsEachDaysBestAndMovesItToTheEnd) {
  // Equal to the day's best, 700 changes nothing. 900 replaces it although the time of day
  // differs, and the day moves behind the 10th.
  StatisticData data{{{700, {2026, 3, 9, 0, 0, 0}}, {5, {2026, 3, 10}}}};
  data.AddNewScore({700, {2026, 3, 9, 23, 59, 59}});
  EXPECT_FALSE(data.anyChanged);
  data.AddNewScore({900, {2026, 3, 9, 23, 59, 59}});
  EXPECT_TRUE(data.anyChanged);
  EXPECT_THAT(Scores(data), ElementsAre(5, 900));
}

TEST(StatisticData, ReadsBackItsStoredForm) {
  // The times cover the edges of the 12-hour clock: 0:05 is written as 12:05 AM and noon as 12 PM.
  // 5'000'000'000 does not fit in 32 bits.
  const StatisticData data{{{1234, {2026, 12, 18, 14, 45, 17}},
                            {5'000'000'000, {2026, 1, 2, 0, 5, 0}},
                            {0, {2026, 1, 3, 12, 0, 0}}}};
  const std::string stored =
      R"({"StatisticData":[{"score":1234,"timeRecorded":"12/18/2026 2:45:17 PM"},)"
      R"({"score":5000000000,"timeRecorded":"1/2/2026 12:05:00 AM"},)"
      R"({"score":0,"timeRecorded":"1/3/2026 12:00:00 PM"}]})";
  EXPECT_EQ(data.ToJson(), stored);
  EXPECT_EQ(StatisticData::FromJson(stored).ToJson(), stored);
}

TEST(StatisticData, ADamagedRecordCostsNoOther) {
  const std::string first =
      R"({"StatisticData":[{"score":1,"timeRecorded":"1/2/2026 1:00:00 AM"},)";
  const std::string last = R"(,{"score":2,"timeRecorded":"1/3/2026 1:00:00 AM"}]})";
  // Each piece stands between two good records. The last one breaks off inside a key, so the
  // reader has to find its way to the next record by itself.
  for (const char* damaged : {"null", "{}", R"({"score":"x","timeRecorded":"1/4/2026"})",
                              R"({"score":3,"timeRecorded":4})", R"({"score":3,"timeRec)"}) {
    EXPECT_THAT(Scores(StatisticData::FromJson(first + damaged + last)), ElementsAre(1, 2))
        << damaged;
  }
  EXPECT_THAT(Scores(StatisticData::FromJson(first + R"({"sco)")), ElementsAre(1));
  for (const char* empty : {"", "{}", "[1", R"({"StatisticData":7})"}) {
    EXPECT_THAT(Scores(StatisticData::FromJson(empty)), ElementsAre()) << empty;
  }
}

// Every bar shows the best score of its span, not the sum: December has 400 and 200 and shows 400.
// Scores before the window, such as 9999 from 2024, are left out, and so is 7777 from the day
// after now.
TEST(StatisticChart, IsRightAcrossTheEndOfAYear) {
  const StatisticData data{{{9999, {2024, 12, 31, 23, 59, 59}},
                            {10, {2025, 1, 1}},
                            {800, {2026, 6, 30, 22, 0, 0}},
                            {20, {2026, 7, 1}},
                            {400, {2026, 12, 26}},
                            {200, {2026, 12, 31, 23, 59, 59}},
                            {100, {2027, 1, 2, 20, 0, 0}},
                            {7777, {2027, 1, 3}}}};
  const DateTime now(2027, 1, 2, 9, 0, 0);
  EXPECT_EQ(Bars(data, ChartPeriod::Day, now), "27=0 28=0 29=0 30=0 31=200 1=0 2=100");
  EXPECT_EQ(Bars(data, ChartPeriod::Month, now), "7=20 8=0 9=0 10=0 11=0 12=400 1=100");
  EXPECT_EQ(Bars(data, ChartPeriod::Year, now), "2025=10 2026=800 2027=100");

  const auto lastHeight = [&](ChartPeriod period) {
    return BarHeight(MakeChart(data, period, now).bars.back().fraction);
  };
  // The tallest bar is 258.7 high and the others are scaled to the best in view. The last bar is
  // 100 in all three charts, against 200, 400 and 800.
  EXPECT_FLOAT_EQ(lastHeight(ChartPeriod::Day), 129.35f);
  EXPECT_FLOAT_EQ(lastHeight(ChartPeriod::Month), 258.7f / 4);
  EXPECT_FLOAT_EQ(lastHeight(ChartPeriod::Year), 258.7f / 8);
  EXPECT_EQ(MakeChart(data, ChartPeriod::Day, now).interval, "January");
}

TEST(StatisticChart, KeepsShortMonthsAndStandsAtItsMinimumWhenEmpty) {
  const StatisticData data{{{50, {2028, 2, 29, 18, 0, 0}}}};
  // Counting months back from the 31st must not skip February, which has no such day. The next
  // chart crosses 29 February.
  EXPECT_EQ(Bars(data, ChartPeriod::Month, {2028, 3, 31}), "9=0 10=0 11=0 12=0 1=0 2=50 3=0");
  EXPECT_EQ(Bars(data, ChartPeriod::Day, {2028, 3, 2}), "25=0 26=0 27=0 28=0 29=50 1=0 2=0");
  // With no scores there is no best to divide by, and the bar still gets its minimum height of 8.
  EXPECT_EQ(BarHeight(MakeChart({}, ChartPeriod::Day, {2028, 3, 2}).bars[0].fraction), 8);
}

TEST(StatisticChart, WritesRanksAsOrdinals) {
  std::string suffixes;
  // 11, 12 and 13 take "th" despite their last digit, and so do 111 and 112, while 21 and 101
  // follow the plain rule.
  for (const int rank : {1, 2, 3, 4, 11, 12, 13, 21, 101, 111, 112}) {
    suffixes += fmt::format("{} ", ToOrdinal(rank));
  }
  EXPECT_EQ(suffixes, "st nd rd th th th th st st th th ");
  EXPECT_EQ(RankText(-1), "Not ranked");
}

}  // namespace
}  // namespace tessory
