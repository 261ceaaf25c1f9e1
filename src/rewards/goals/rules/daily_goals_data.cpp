/*
 * Loads the goal table, checks it, and assembles the pool from which a day's goals are drawn. The
 * constructor reads each row into a Goal and then verifies the rows that the code addresses by
 * number, so BuildPool can index the table without checks of its own. Every random choice goes
 * through the Random that the caller passes in.
 */
#include "rewards/goals/rules/daily_goals_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/math/random.h"
#include "foundation/table.h"
#include "foundation/util/utilities.h"

namespace tessory {
namespace {

using enum DailyGoalKeys;

// The highest index in use is 49, the last of the three effect goals.
constexpr size_t kTableSize = 50;
constexpr int kEndlessReach = 4;
constexpr int kPushRow = 12;
// Each is the first of three.
constexpr int kThemeGoals = 41, kBlockGoals = 44, kEffectGoals = 47;
constexpr int kGoalsPerTab = 3;

// From this number on, the Endless goal lies a few steps beyond the game in progress.
constexpr int kMovingTargetFrom = 15;
constexpr int kTargetStep = 5;

constexpr std::array kEndlessKeys{REACH_TO_NUMBER_IN_ENDLESS_MODE,
                                  REACH_TO_NUMBER_IN_ENDLESS_MODE_BEGINNER};

// Rows whose counter is fixed, because BuildPool picks between the once and twice variants by
// index.
constexpr std::pair<int, DailyGoalKeys> kRequiredKeys[]{
    {6, USE_BOOSTER_FREEZE_TIME_ONCE},
    {7, USE_BOOSTER_FREEZE_TIME_TWICE},
    {10, USE_BOOSTER_REMOVE_ALL_CONNECTORS_ONCE},
    {11, USE_BOOSTER_REMOVE_ALL_CONNECTORS_TWICE},
    {kPushRow, USE_BUTTON_PUSH_ROW_ONCE},
};

struct RequiredKind {
  int first, count;
  GoalType kind;
};
// Rows whose kind is fixed. The draw searches the pool by kind, and the unlock goals are added in
// runs of consecutive rows.
constexpr RequiredKind kRequiredKinds[]{
    {2, 1, GoalType::WATCH_VIDEO},
    {6, 2, GoalType::USE_BOOSTER},
    {10, 2, GoalType::USE_BOOSTER},
    {kPushRow, 1, GoalType::USE_BUTTON_PUSH_ROW},
    {kThemeGoals, kGoalsPerTab, GoalType::UNLOCK_THEME},
    {kBlockGoals, kGoalsPerTab, GoalType::UNLOCK_BLOCK_THEME},
    {kEffectGoals, kGoalsPerTab, GoalType::UNLOCK_EFFECT},
};

template <class Parse>
auto ReadName(const TableEntry& entry, const Parse& parse) {
  const auto value = parse(entry.AsString());
  entry.Require(value.has_value(), "is not a known name");
  return *value;
}

Goal ReadGoal(const TableEntry& row, int index) {
  // Pools refer to goals by position, so a row that was inserted or moved without renumbering is
  // caught here.
  row["index"].Require(row["index"].AsInt() == index, "must be the goal's place in the list");
  Goal goal{.requiredData = row["required"].AsInt(),
            .frequency = ReadName(row["frequency"], ParseFrequency),
            .prefsKey = ReadName(row["key"], ParseDailyGoalKey),
            .goalType = ReadName(row["kind"], ParseGoalType)};
  const DailyGoalKeys key = goal.prefsKey;
  row["required"].Require(goal.requiredData > 0, "must be above 0");
  // Reading stored goals swaps these keys for others, so a new goal must not bring them back.
  row["key"].Require(
      key != USE_BOOSTER_INCREASE_NUMBER_ONCE && key != USE_BOOSTER_INCREASE_NUMBER_TWICE,
      "is retired");
  row["key"].Require(!IsReachKind(goal.goalType) || Contains(kEndlessKeys, key) ||
                         key == REACH_TO_NUMBER_IN_NORMAL_MODE_BEGINNER,
                     "must be one that the board reports");

  // Row 12, for example, becomes "[12] USE BUTTON PUSH ROW ONCE".
  goal.goalName = fmt::format("[{}] {}", index, NameOf(key));
  std::ranges::replace(goal.goalName, '_', ' ');
  goal.UpdateDescription();
  return goal;
}

void CheckNamedEntries(const std::vector<TableEntry>& rows, const std::vector<Goal>& goals) {
  for (const auto& [index, key] : kRequiredKeys) {
    rows[index]["key"].Require(goals[index].prefsKey == key,
                               fmt::format("must be {}", NameOf(key)));
  }
  for (const auto& [first, count, kind] : kRequiredKinds) {
    for (int i = first; i < first + count; ++i) {
      rows[i]["kind"].Require(goals[i].goalType == kind, fmt::format("must be {}", NameOf(kind)));
    }
  }
  rows[kEndlessReach]["key"].Require(Contains(kEndlessKeys, goals[kEndlessReach].prefsKey),
                                     "must be one that the board reports in Endless");
}

}  // namespace

DailyGoalsData DailyGoalsData::Load() { return DailyGoalsData(TableEntry::Load("goals.json")); }

DailyGoalsData::DailyGoalsData(const TableEntry& table) {
  const std::vector<TableEntry> rows = table["goals"].Items();
  // Must come before CheckNamedEntries, which indexes the rows without a bounds check.
  table["goals"].Require(rows.size() >= kTableSize,
                         fmt::format("must hold at least {} goals", kTableSize));
  // The size before the push is the index that the row must carry.
  for (const TableEntry& row : rows) goals.push_back(ReadGoal(row, std::ssize(goals)));
  CheckNamedEntries(rows, goals);
}

std::vector<Goal> DailyGoalsData::BuildPool(const GoalCircumstances& player, Random& random) const {
  // The push-row goal is in every pool, because the draw looks it up for a beginner and
  // dereferences the result unchecked.
  std::vector<Goal> pool{goals[kPushRow]};
  const auto add = [&](std::initializer_list<int> indices) {
    for (int index : indices) pool.push_back(goals[index]);
  };
  if (player.endlessUnlocked) {
    // Goal 2 is in this list and in the beginner's, which gives the draw the watch-video goal it
    // needs.
    add({17, 18, 19, 2, 20, 21, 22, 3, 23, 24, 25});
    if (player.endlessPlayed) pool.push_back(EndlessReachGoal(player.endlessHighest, random));
    add({29, 30, 31, 32, 33, 34, 7, 35, 36, 37, 11, 38, 39, 40, 15, 16});
  } else {
    // A beginner gets one variant of each booster goal. Braces evaluate from left to right, so the
    // two random values are taken in a fixed order.
    add({0, 2, 3, 5, random.Value() < 0.5f ? 7 : 6, random.Value() < 0.5f ? 11 : 10, 15});
  }

  const auto addUnlockGoals = [&](int first, int locked) {
    // Never offers more goals than there are locked items. With Endless unlocked, 2 locked themes
    // add goals 41 and 42; a beginner would get 41 alone, and 0 locked themes add nothing.
    const int count = std::min(locked, player.endlessUnlocked ? kGoalsPerTab : 1);
    for (int i = 0; i < count; ++i) add({first + i});
  };
  addUnlockGoals(kThemeGoals, player.lockedThemes);
  addUnlockGoals(kBlockGoals, player.lockedBlocks);
  addUnlockGoals(kEffectGoals, player.lockedEffects);
  return pool;
}

Goal DailyGoalsData::EndlessReachGoal(int highest, Random& random) const {
  // Works on a copy, so the table keeps its own target for the next call.
  Goal goal = goals[kEndlessReach];
  if (highest < kMovingTargetFrom) return goal;
  // At a highest block of 15, a draw of 1 asks for 20 and a draw of 2 for 25. The description has
  // to be rebuilt afterwards, as it was made for the table's number.
  goal.SetRequiredData(highest + kTargetStep * random.Range(1, 4));
  goal.UpdateDescription();
  return goal;
}

const Goal& DailyGoalsData::GetDescription(DailyGoalKeys key) const {
  // The booster keys that stored goals ask for are certain to be found, since CheckNamedEntries
  // ties them to rows 6, 7, 10 and 11.
  return *std::ranges::find(goals, key, &Goal::prefsKey);
}

}  // namespace tessory
