#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Raw values are reduced to a few fixed ones, so that the back-ends meet a bounded set of events.
namespace tessory {

// The nearest entry of an ascending table, the larger on a tie. Nothing from the last entry on.
std::optional<int> NearestBucket(std::span<const int> buckets, double value);

// -1 below the smallest step, and 1 above ten million.
int GetNearestScore(int64_t score);

// The day, week and month events for a player who first opened the game that many days ago.
std::vector<std::string> RetentionEvents(int days);

}  // namespace tessory
