#include "rewards/goals/goal_type.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace tessory {
namespace {

constexpr std::array<std::string_view, kGoalTypeCount> kKindNames{
    "COLLECT_BLOCK",      "REACH_BLOCK", "WATCH_VIDEO",         "STOP_SPIN",
    "MERGE_BLOCK",        "USE_BOOSTER", "USE_BUTTON_PUSH_ROW", "REACH_BLOCK_ENDLESS",
    "REACH_BLOCK_NORMAL", "SPEND_COIN",  "UNLOCK_BLOCK_THEME",  "UNLOCK_THEME",
    "UNLOCK_EFFECT",
};

constexpr std::array<std::string_view, kDailyGoalKeyCount> kKeyNames{
    "COLLECT_1_BLOCK_25_NORMAL_MODE",
    "COLLECT_5_BLOCK_25_NORMAL_MODE",
    "WATCH_VIDEO_ONCE",
    "STOP_SPIN_WHEEL_ONCE",
    "REACH_TO_NUMBER_IN_ENDLESS_MODE",
    "MERGE_X_BLOCK",
    "USE_BOOSTER_FREEZE_TIME_ONCE",
    "USE_BOOSTER_FREEZE_TIME_TWICE",
    "USE_BOOSTER_INCREASE_NUMBER_ONCE",
    "USE_BOOSTER_INCREASE_NUMBER_TWICE",
    "USE_BOOSTER_REMOVE_ALL_CONNECTORS_ONCE",
    "USE_BOOSTER_REMOVE_ALL_CONNECTORS_TWICE",
    "USE_BUTTON_PUSH_ROW_ONCE",
    "REACH_TO_NUMBER_IN_NORMAL_MODE_BEGINNER",
    "REACH_TO_NUMBER_IN_ENDLESS_MODE_BEGINNER",
    "SPEND_X_COIN",
    "UNLOCK_X_BLOCK_THEME",
    "UNLOCK_X_THEME",
    "COLLECT_X_BLOCK_25_CLASSIC_MODE",
    "WATCH_VIDEO_X_TIMES",
    "STOP_SPIN_WHEEL_X_TIMES",
    "REACH_NUMBER_X_ENDLESS_MODE",
    "USE_BOOSTER_FREEZE_X_TIMES",
    "USE_BOOSTER_REMOVE_ALL_CONNECTORS_X_TIMES",
    "UNLOCK_X_EFFECT",
};

constexpr std::pair<Frequency, std::string_view> kFrequencies[]{
    {Frequency::LOW, "LOW"},       {Frequency::MEDIUM, "MEDIUM"},
    {Frequency::HIGH, "HIGH"},     {Frequency::VERY_HIGH, "VERY_HIGH"},
    {Frequency::ALWAYS, "ALWAYS"}, {Frequency::ONE_TIME, "ONE_TIME"},
};

template <class Enum, size_t N>
std::optional<Enum> Parse(const std::array<std::string_view, N>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string_view NameOf(GoalType kind) { return kKindNames.at(static_cast<size_t>(kind)); }
std::string_view NameOf(DailyGoalKeys key) { return kKeyNames.at(static_cast<size_t>(key)); }

std::string_view NameOf(Frequency frequency) {
  for (const auto& [value, name] : kFrequencies) {
    if (value == frequency) return name;
  }
  return "0";
}

std::optional<GoalType> ParseGoalType(std::string_view name) {
  return Parse<GoalType>(kKindNames, name);
}

std::optional<DailyGoalKeys> ParseDailyGoalKey(std::string_view name) {
  size_t number = 0;
  const auto [end, error] = std::from_chars(name.begin(), name.end(), number);
  if (error == std::errc() && end == name.end() && number < kKeyNames.size()) {
    return static_cast<DailyGoalKeys>(number);
  }
  return Parse<DailyGoalKeys>(kKeyNames, name);
}

std::optional<Frequency> ParseFrequency(std::string_view name) {
  for (const auto& [value, known] : kFrequencies) {
    if (known == name) return value;
  }
  return std::nullopt;
}

}  // namespace tessory
