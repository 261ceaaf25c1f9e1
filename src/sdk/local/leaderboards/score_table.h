#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"
#include "sdk/game_service.h"

namespace tessory::sdk {

// The best results of one board, the best first. A game reports its score again and again as it
// grows, so a day has one place only.
class ScoreTable {
 public:
  static constexpr size_t kPlaces = 3;

  struct Entry {
    int64_t value;
    DateTime day;
  };

  // What cannot be read of the stored text is left out.
  ScoreTable(Leaderboard::Unit unit, std::string_view stored);

  // A value that is listed already keeps its first day.
  void Add(int64_t value, DateTime when);
  const std::vector<Entry>& Entries() const { return entries_; }
  std::string ToStored() const;

 private:
  bool Beats(int64_t a, int64_t b) const {
    return unit_ == Leaderboard::Unit::Time ? a < b : a > b;
  }

  Leaderboard::Unit unit_;
  std::vector<Entry> entries_;
};

// "12,840", or a time as "1:23" or "1:02:03".
std::string FormatScore(int64_t value, Leaderboard::Unit unit);

}  // namespace tessory::sdk
