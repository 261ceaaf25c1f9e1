/*
 * Keeps a short list of best results, at most one per day, and turns it into text and back. Stored
 * lines also go in through Add, so the order and the cap hold whatever the text contains.
 */
#include "sdk/local/leaderboards/score_table.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

namespace tessory::sdk {

ScoreTable::ScoreTable(Leaderboard::Unit unit, std::string_view stored) : unit_(unit) {
  std::istringstream lines{std::string(stored)};
  for (std::string line; std::getline(lines, line);) {
    int64_t value = 0;
    std::string date;
    // A line is a value and a date, as ToStored writes it; one without a valid pair is dropped.
    std::istringstream(line) >> value >> date;
    if (const auto day = DateTime::FromIso(date); day && value > 0) Add(value, *day);
  }
}

// Say higher wins, and the list is 900 on Monday, 700 on Tuesday and 500 on Wednesday. An 800 on
// Tuesday drops the 700 and goes in ahead of the 500, while a 600 on Tuesday, or a second 900,
// changes nothing.
void ScoreTable::Add(int64_t value, DateTime when) {
  const DateTime day = when.Date();
  const bool nothingNew = std::ranges::any_of(entries_, [&](const Entry& entry) {
    return entry.value == value || (entry.day == day && Beats(entry.value, value));
  });
  if (nothingNew) return;
  std::erase_if(entries_, [&](const Entry& entry) { return entry.day == day; });
  const auto place =
      std::ranges::find_if(entries_, [&](const Entry& entry) { return Beats(value, entry.value); });
  entries_.insert(place, {value, day});
  if (entries_.size() > kPlaces) entries_.pop_back();
}

std::string ScoreTable::ToStored() const {
  std::string text;
  for (const Entry& entry : entries_) {
    text += fmt::format("{} {}\n", entry.value, entry.day.Format("%Y-%m-%d"));
  }
  return text;
}

std::string FormatScore(int64_t value, Leaderboard::Unit unit) {
  if (unit == Leaderboard::Unit::Number) {
    // For 1234567 the inner call gives "1,234", and the result is "1,234,567".
    return value < 1000 ? std::to_string(value)
                        : fmt::format("{},{:03}", FormatScore(value / 1000, unit), value % 1000);
  }
  // Thousandths are cut off: 83456 gives 1:23, and 3723456 gives 1:02:03.
  const int64_t seconds = value / 1000;
  const int64_t minutes = seconds / 60;
  if (minutes < 60) return fmt::format("{}:{:02}", minutes, seconds % 60);
  return fmt::format("{}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
}

}  // namespace tessory::sdk
