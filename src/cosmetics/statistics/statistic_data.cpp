/*
 * Reads, writes and searches the best scores of single days. FromJson and ToJson convert the
 * records from and to the stored text, and AddNewScore replaces a day's record when it is beaten
 * and marks the set as changed. The month and year queries work out a first and a last day and
 * leave the search to GetBestScoreInDayRange. Whoever saves the set has to lower the mark again.
 */
#include "cosmetics/statistics/statistic_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/util/utilities.h"
#include "platform/log.h"

namespace tessory {
namespace {

constexpr char kRecords[] = "StatisticData";
constexpr char kScore[] = "score";
constexpr char kTimeRecorded[] = "timeRecorded";

// "12/18/2026 2:45:17 PM"
std::string ToText(DateTime time) {
  // Turns 24 hours into 12: hour 0 gives (0 + 11) % 12 + 1 = 12, and hour 14 gives 2.
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", time.Month(), time.Day(), time.Year(),
                     (time.Hour() + 11) % 12 + 1, time.Minute(), time.Second(),
                     time.Hour() < 12 ? "AM" : "PM");
}

std::optional<StatisticDay> ReadRecord(const nlohmann::json& record) {
  const auto score = record.find(kScore);
  const auto time = record.find(kTimeRecorded);
  if (score == record.end() || !score->is_number_integer()) return std::nullopt;
  if (time == record.end() || !time->is_string()) return std::nullopt;
  return StatisticDay{score->get<int64_t>(), Utilities::ParseAny(time->get<std::string>())};
}

}  // namespace

// Records are flat objects, so each is read on its own: then even text that is cut short or broken
// in the middle gives up all its whole records.
StatisticData StatisticData::FromJson(std::string_view text) {
  StatisticData data;
  size_t open = text.find(fmt::format("\"{}\"", kRecords));
  while ((open = text.find('{', open)) != text.npos) {
    // Either brace ends a record. If a new one opens before the last has closed, the cut-short
    // piece fails to parse, and the search goes on from the new brace.
    const size_t end = text.find_first_of("{}", open + 1);
    if (end == text.npos) break;
    // With exceptions turned off, broken text gives a discarded value, in which ReadRecord finds
    // no keys.
    const auto json = nlohmann::json::parse(text.substr(open, end - open + 1), nullptr, false);
    if (const auto day = ReadRecord(json)) {
      data.StatisticDays.push_back(*day);
    } else {
      Log::Warn("A damaged statistics record is left out");
    }
    open = end;
  }
  return data;
}

std::string StatisticData::ToJson() const {
  auto records = nlohmann::json::array();
  for (const StatisticDay& day : StatisticDays) {
    records.push_back({{kScore, day.score}, {kTimeRecorded, ToText(day.timeRecorded)}});
  }
  return nlohmann::json{{kRecords, records}}.dump();
}

void StatisticData::AddNewScore(const StatisticDay& day) {
  const auto sameDay = std::ranges::find_if(StatisticDays, [&](const StatisticDay& other) {
    return other.timeRecorded.Date() == day.timeRecorded.Date();
  });
  if (sameDay != StatisticDays.end()) {
    // An equal score changes nothing, so the earlier time stands and there is nothing to write.
    if (sameDay->score >= day.score) return;
    StatisticDays.erase(sameDay);
  }
  StatisticDays.push_back(day);
  anyChanged = true;
}

int64_t StatisticData::GetBestScoreInDayRange(DateTime startDay, DateTime endDay) const {
  int64_t best = 0;
  for (const StatisticDay& record : StatisticDays) {
    // Times are cut off, so a record from 11 PM counts even when endDay holds a time that morning.
    const DateTime day = record.timeRecorded.Date();
    if (day >= startDay.Date() && day <= endDay.Date()) best = std::max(best, record.score);
  }
  return best;
}

int64_t StatisticData::GetBestScoreInMonth(DateTime day, DateTime currentDate) const {
  const DateTime first(day.Year(), day.Month(), 1);
  const DateTime last(day.Year(), day.Month(), DateTime::DaysInMonth(day.Year(), day.Month()));
  // For the current month the range stops today; for an earlier one it runs to the month's last
  // day.
  return GetBestScoreInDayRange(first, std::min(last, currentDate));
}

int64_t StatisticData::GetBestScoreInYear(DateTime day, DateTime currentDate) const {
  const DateTime first(day.Year(), 1, 1);
  const DateTime last(day.Year(), 12, 31);
  return GetBestScoreInDayRange(first, std::min(last, currentDate));
}

int64_t StatisticData::GetBestScoreByLastXMonths(int count, DateTime currentDate) const {
  // The current month counts as one: 7 in December goes back 6 months, to 1 June.
  const DateTime oldest = currentDate.AddMonths(1 - count);
  return GetBestScoreInDayRange(DateTime(oldest.Year(), oldest.Month(), 1), currentDate);
}

int64_t StatisticData::GetBestScoreByLastXYears(int count, DateTime currentDate) const {
  const DateTime oldest = currentDate.AddYears(1 - count);
  return GetBestScoreInDayRange(DateTime(oldest.Year(), 1, 1), currentDate);
}

}  // namespace tessory
