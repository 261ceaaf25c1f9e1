/*
 * Writes a day's goals as JSON and reads them back. Reading accepts exactly one full day: a
 * malformed text, a wrong count or one unusable goal discards the whole set with a warning.
 * Retired booster keys are exchanged on the way in, and the result tells the caller when that
 * happened.
 */
#include "rewards/goals/rules/stored_goals.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "platform/log.h"
#include "rewards/goals/rules/daily_goals_data.h"

namespace tessory {
namespace {

using Json = nlohmann::ordered_json;
using enum DailyGoalKeys;

// Copying a value recurses, so a much deeper text than ours could exhaust the stack.
constexpr int kDeepestNesting = 16;

// A number comes back as its digits, so a key stored as 12 reaches ParseDailyGoalKey as "12". Any
// other type counts as empty text. The element must be an object, which ReadGoal checks first.
std::string TextOf(const Json& element, const char* field) {
  const Json value = element.value(field, Json());
  return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
}

std::optional<Goal> ReadGoal(const Json& element) {
  if (!element.is_object()) return std::nullopt;
  const Json required = element.value("requiredData", Json());
  // The range is tested on the JSON value, before the conversion to int could overflow.
  if (!required.is_number() || required < 1 || required > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  // An unknown key or kind falls back to the first of its enum and does not reject the goal.
  return Goal{
      .description = TextOf(element, "description"),
      .requiredData = required.get<int>(),
      .frequency = ParseFrequency(TextOf(element, "frequency")).value_or(Frequency{}),
      .prefsKey = ParseDailyGoalKey(TextOf(element, "playerPrefsKey")).value_or(DailyGoalKeys{}),
      .goalType = ParseGoalType(TextOf(element, "goalType")).value_or(GoalType{})};
}

bool ReplaceRetiredKey(Goal& goal, const DailyGoalsData& table, Random& random) {
  const bool once = goal.prefsKey == USE_BOOSTER_INCREASE_NUMBER_ONCE;
  // `once` is also false for keys that are not retired, so the second test is needed to let those
  // through unchanged.
  if (!once && goal.prefsKey != USE_BOOSTER_INCREASE_NUMBER_TWICE) return false;
  if (random.Value() > 0.5f) {
    goal.prefsKey = once ? USE_BOOSTER_FREEZE_TIME_ONCE : USE_BOOSTER_FREEZE_TIME_TWICE;
  } else {
    goal.prefsKey =
        once ? USE_BOOSTER_REMOVE_ALL_CONNECTORS_ONCE : USE_BOOSTER_REMOVE_ALL_CONNECTORS_TWICE;
  }
  // The text belongs to the key, so it is taken from the table again. The required amount stays as
  // stored.
  goal.description = table.GetDescription(goal.prefsKey).description;
  return true;
}

StoredGoals Damaged() {
  Log::Warn("The stored daily goals are damaged; new ones are drawn");
  return {};
}

}  // namespace

std::string GoalsToJson(const std::vector<Goal>& goals) {
  Json list = Json::array();
  for (const Goal& goal : goals) {
    // A list of pairs that each start with a string becomes a JSON object. The goal's name is not
    // stored.
    list.push_back({{"description", goal.description},
                    {"requiredData", goal.requiredData},
                    {"playerPrefsKey", NameOf(goal.prefsKey)},
                    {"goalType", NameOf(goal.goalType)},
                    {"frequency", NameOf(goal.frequency)}});
  }
  return Json{{"goals", list}}.dump();
}

StoredGoals GoalsFromJson(std::string_view text, const DailyGoalsData& table, Random& random) {
  // No stored text is a normal case and gives no warning.
  if (text.empty()) return {};
  const auto isShallow = [](int depth, Json::parse_event_t, Json&) {
    return depth < kDeepestNesting;
  };
  // With exceptions off, a failed parse yields a discarded value, in which find returns end(), so
  // the check below covers it too.
  const Json root = Json::parse(text, isShallow, /*allow_exceptions=*/false);
  const auto list = root.find("goals");
  if (list == root.end() || !list->is_array() || list->size() != kGoalsPerDay) return Damaged();

  StoredGoals stored;
  for (const Json& element : *list) {
    std::optional<Goal> goal = ReadGoal(element);
    if (!goal) return Damaged();
    // The operator does not short-circuit, so every goal is examined even after one was replaced.
    stored.willChangeGoal |= ReplaceRetiredKey(*goal, table, random);
    stored.goals.push_back(std::move(*goal));
  }
  return stored;
}

}  // namespace tessory
