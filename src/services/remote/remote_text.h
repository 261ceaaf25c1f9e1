#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Readers of the texts that remote values arrive as. Text that does not read gives nothing.
namespace tessory::remote {

// Keeps empty parts.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::optional<int> ReadWhole(std::string_view text);
std::optional<bool> ReadSwitch(std::string_view text);

// The first `count` of a comma-separated list, which must hold that many and only numbers.
// Times are above 0.
std::optional<std::vector<float>> ReadTimes(std::string_view text, size_t count);
// Weights are not negative, and their sum is above 0 and fits an int.
std::optional<std::vector<int>> ReadWeights(std::string_view text, size_t count);

// Four steps such as "1|30", joined by commas.
bool IsContinueLadder(std::string_view text);

}  // namespace tessory::remote
