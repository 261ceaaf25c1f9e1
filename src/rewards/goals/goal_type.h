#pragma once

#include <array>
#include <optional>
#include <string_view>

// The vocabulary of the daily goals. Each value is stored under its name.
namespace tessory {

// Where a goal's progress comes from, and which shortcut its row opens.
enum class GoalType {
  COLLECT_BLOCK,
  REACH_BLOCK,
  WATCH_VIDEO,
  STOP_SPIN,
  MERGE_BLOCK,
  USE_BOOSTER,
  USE_BUTTON_PUSH_ROW,
  REACH_BLOCK_ENDLESS,
  REACH_BLOCK_NORMAL,
  SPEND_COIN,
  UNLOCK_BLOCK_THEME,
  UNLOCK_THEME,
  UNLOCK_EFFECT,
};
inline constexpr int kGoalTypeCount = 13;

// A goal's counter, which also decides its text.
enum class DailyGoalKeys {
  COLLECT_1_BLOCK_25_NORMAL_MODE,
  COLLECT_5_BLOCK_25_NORMAL_MODE,
  WATCH_VIDEO_ONCE,
  STOP_SPIN_WHEEL_ONCE,
  REACH_TO_NUMBER_IN_ENDLESS_MODE,
  MERGE_X_BLOCK,
  USE_BOOSTER_FREEZE_TIME_ONCE,
  USE_BOOSTER_FREEZE_TIME_TWICE,
  // These two are retired, and replaced when stored goals are read.
  USE_BOOSTER_INCREASE_NUMBER_ONCE,
  USE_BOOSTER_INCREASE_NUMBER_TWICE,
  USE_BOOSTER_REMOVE_ALL_CONNECTORS_ONCE,
  USE_BOOSTER_REMOVE_ALL_CONNECTORS_TWICE,
  USE_BUTTON_PUSH_ROW_ONCE,
  REACH_TO_NUMBER_IN_NORMAL_MODE_BEGINNER,
  REACH_TO_NUMBER_IN_ENDLESS_MODE_BEGINNER,
  SPEND_X_COIN,
  UNLOCK_X_BLOCK_THEME,
  UNLOCK_X_THEME,
  COLLECT_X_BLOCK_25_CLASSIC_MODE,
  WATCH_VIDEO_X_TIMES,
  STOP_SPIN_WHEEL_X_TIMES,
  REACH_NUMBER_X_ENDLESS_MODE,
  USE_BOOSTER_FREEZE_X_TIMES,
  USE_BOOSTER_REMOVE_ALL_CONNECTORS_X_TIMES,
  UNLOCK_X_EFFECT,
};
inline constexpr int kDailyGoalKeyCount = 25;

// A goal's weight in the draw, and nothing more.
enum class Frequency {
  LOW = 10,
  MEDIUM = 25,
  HIGH = 50,
  VERY_HIGH = 100,
  ALWAYS = 101,
  ONE_TIME = 102,
};

std::string_view NameOf(GoalType kind);
std::string_view NameOf(DailyGoalKeys key);
std::string_view NameOf(Frequency frequency);
std::optional<GoalType> ParseGoalType(std::string_view name);
// Takes a key's number too.
std::optional<DailyGoalKeys> ParseDailyGoalKey(std::string_view name);
std::optional<Frequency> ParseFrequency(std::string_view name);

// These show as "0/1" or "1/1" instead of a count.
constexpr bool IsReachKind(GoalType kind) {
  return kind == GoalType::REACH_BLOCK || kind == GoalType::REACH_BLOCK_ENDLESS ||
         kind == GoalType::REACH_BLOCK_NORMAL;
}

inline constexpr int kGoalsPerDay = 3;
inline constexpr int kVideoGoalSlot = 2;

namespace DailyGoalsConstant {
inline constexpr std::array GOALSINDEX{0, 1, 2};
inline constexpr std::array CHEST_REWARDS{10, 20, 50};
inline constexpr std::array POINT_VALUES{10, 20, 30};
}  // namespace DailyGoalsConstant

}  // namespace tessory
