#include "services/analytics/event_buckets.h"

#include <algorithm>

#include <fmt/core.h>

namespace tessory {
namespace {

constexpr int kScores[] = {
    500,       1'000,     1'500,     2'000,     2'500,     3'000,     3'500,     4'000,
    4'500,     5'000,     10'000,    15'000,    20'000,    25'000,    30'000,    35'000,
    40'000,    45'000,    50'000,    60'000,    70'000,    80'000,    90'000,    100'000,
    150'000,   200'000,   250'000,   300'000,   350'000,   400'000,   450'000,   500'000,
    750'000,   1'000'000, 1'500'000, 2'000'000, 2'500'000, 3'000'000, 3'500'000, 4'000'000,
    4'500'000, 5'000'000, 10'000'000};

}  // namespace

std::optional<int> NearestBucket(std::span<const int> buckets, double value) {
  const auto above = std::ranges::upper_bound(buckets, value, std::less<double>());
  if (above == buckets.end()) return std::nullopt;
  if (above == buckets.begin()) return *above;
  const int below = above[-1];
  return value - below < *above - value ? below : *above;
}

int GetNearestScore(int64_t score) {
  const int highest = std::span(kScores).back();
  if (score > highest) return 1;
  if (score < kScores[0]) return -1;
  return NearestBucket(kScores, static_cast<double>(score)).value_or(highest);
}

std::vector<std::string> RetentionEvents(int days) {
  struct Period {
    char letter;
    int days, last;
  };
  std::vector<std::string> events;
  for (const Period period : {Period{'d', 1, 7}, Period{'w', 7, 4}, Period{'m', 30, 12}}) {
    const int count = days / period.days;
    if (count < 1 || count > period.last) continue;
    events.push_back(fmt::format("user_retention_{}{}", period.letter, count));
  }
  return events;
}

}  // namespace tessory
