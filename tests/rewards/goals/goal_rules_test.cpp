/*
 * Checks the rules behind the goals without playing the game: which goals a player may be offered,
 * how two are drawn beside the fixed video goal, and how goals are worded, stored and read back.
 * The draws use the loaded goal table and a random source with a fixed start, so a run can be
 * repeated. The later tests feed damaged storage and damaged tables: bad storage has to read as no
 * goals, while a bad table has to stop with an error that names the entry.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "foundation/table.h"
#include "platform/fatal_error.h"
#include "rewards/bonus/daily_bonus_data.h"
#include "rewards/bonus/pop_up_daily_bonus.h"
#include "rewards/goals/rules/daily_goals_data.h"
#include "rewards/goals/rules/stored_goals.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using enum GoalType;
using enum DailyGoalKeys;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class GoalRulesTest : public EngineTest {
 protected:
  // The kinds that a slot holds over many days. Every day is checked against the common rules.
  std::set<GoalType> KindsDrawn(const GoalCircumstances& player, int slot) {
    std::set<GoalType> seen;
    // Many draws, so that rare kinds turn up as well and the set can be compared exactly.
    for (int day = 0; day < 1500; ++day) {
      const std::vector<Goal> goals = table.CreateListGoal(player, random);
      const GoalType first = goals[0].goalType, second = goals[1].goalType;
      EXPECT_EQ(goals[2].goalType, WATCH_VIDEO);
      EXPECT_EQ((std::set{first, second, WATCH_VIDEO}).size(), 3u);
      // The second goal is tested against the first and not the other way round, because
      // exclusions hold in one direction only.
      EXPECT_TRUE(CanStandWithAnotherGoal({&first, 1}, second));
      seen.insert(goals[slot].goalType);
    }
    return seen;
  }

  std::set<int> EndlessTargets(const GoalCircumstances& player) {
    std::set<int> targets;
    // The endless target is picked at random each time a pool is built, so one pool would not show
    // all the choices.
    for (int i = 0; i < 50; ++i) {
      for (const Goal& goal : table.BuildPool(player, random)) {
        if (!IsReachKind(goal.goalType)) continue;
        // The number in the text has to follow the picked target, not the one in the table.
        EXPECT_THAT(goal.description, HasSubstr(std::to_string(goal.requiredData)));
        targets.insert(goal.requiredData);
      }
    }
    return targets;
  }

  DailyGoalsData table = DailyGoalsData::Load();
  // The fixture is made anew for each test, so each starts from the same random sequence, whatever
  // ran before it.
  Random random{7};
};

TEST_F(GoalRulesTest, ABeginnerGetsThePushRowGoalUntilItWasCompletedOnce) {
  EXPECT_THAT(KindsDrawn({}, 1), UnorderedElementsAre(USE_BUTTON_PUSH_ROW));
  // USE_BOOSTER is absent because it cannot stand beside the push row goal, which holds the other
  // slot. It appears below, once that goal is out of the way.
  EXPECT_THAT(KindsDrawn({}, 0),
              UnorderedElementsAre(COLLECT_BLOCK, STOP_SPIN, MERGE_BLOCK, SPEND_COIN));
  EXPECT_THAT(KindsDrawn({.lockedThemes = 2, .everCompletedPushRow = true}, 1),
              UnorderedElementsAre(COLLECT_BLOCK, STOP_SPIN, MERGE_BLOCK, SPEND_COIN, USE_BOOSTER,
                                   UNLOCK_THEME));
}

TEST_F(GoalRulesTest, AVeteranMeetsEveryKindThatThePoolsHold) {
  const GoalCircumstances veteran{true, true, 20, 3, 3, 3, true};
  // Both counts depend on the goal table, so adding or removing goals there changes them.
  EXPECT_EQ(KindsDrawn(veteran, 0).size(), 10u);
  EXPECT_EQ(table.BuildPool(veteran, random).size(), 38u);
}

TEST_F(GoalRulesTest, TheEndlessGoalLiesBeyondTheGameInProgress) {
  EXPECT_THAT(EndlessTargets({true, false, 20}), testing::IsEmpty());
  // A game that stands at 14 leaves the table's own target in place. At 20 the target moves on to
  // one of the next three steps of five, 25, 30 or 35, and never to 20 itself.
  EXPECT_THAT(EndlessTargets({true, true, 14}), UnorderedElementsAre(table.goals[4].requiredData));
  EXPECT_THAT(EndlessTargets({true, true, 20}), UnorderedElementsAre(25, 30, 35));
}

TEST_F(GoalRulesTest, ExclusionsAreOneSided) {
  // The first kind is already chosen and the second wants to join it. A spin may follow a booster,
  // but a booster may not follow a spin.
  const std::tuple<GoalType, GoalType, bool> cases[]{{USE_BOOSTER, STOP_SPIN, true},
                                                     {STOP_SPIN, USE_BOOSTER, false},
                                                     {USE_BOOSTER, USE_BUTTON_PUSH_ROW, false},
                                                     {USE_BUTTON_PUSH_ROW, USE_BOOSTER, false},
                                                     {COLLECT_BLOCK, REACH_BLOCK_ENDLESS, false},
                                                     {REACH_BLOCK_NORMAL, COLLECT_BLOCK, false},
                                                     {COLLECT_BLOCK, MERGE_BLOCK, true}};
  for (const auto& [earlier, kind, stands] : cases) {
    EXPECT_EQ(CanStandWithAnotherGoal({&earlier, 1}, kind), stands)
        << NameOf(kind) << " after " << NameOf(earlier);
  }
}

TEST_F(GoalRulesTest, TheDrawFollowsTheWeights) {
  const std::vector<Goal> pool{{.frequency = Frequency::LOW},
                               {.frequency = Frequency::VERY_HIGH},
                               {.frequency = Frequency::HIGH}};
  std::array<int, 3> drawn{};
  // The three weights stand as 1 to 10 to 5, sixteen shares in all, so 16,000 draws give about
  // 1000, 10,000 and 5000. The margins are about four standard deviations.
  for (int i = 0; i < 16'000; ++i) ++drawn[RandomIndex(pool, random)];
  EXPECT_NEAR(drawn[0], 1000, 120);
  EXPECT_NEAR(drawn[1], 10'000, 250);
}

TEST_F(GoalRulesTest, ForcedKindsAreDrawnAndAnImpossibleOneLeavesNoHole) {
  GoalCircumstances player{.endlessUnlocked = true, .cheat = {true, SPEND_COIN, STOP_SPIN}};
  // Both forced kinds turn up in the second slot over time, so their order varies, and they take
  // precedence over the beginner's push row goal.
  EXPECT_THAT(KindsDrawn(player, 1), UnorderedElementsAre(SPEND_COIN, STOP_SPIN));
  player.endlessUnlocked = false;
  EXPECT_THAT(KindsDrawn(player, 0), UnorderedElementsAre(SPEND_COIN));
  // This player has no locked effect to unlock, so the kind cannot be drawn. The slot must still
  // get a real goal, one that requires more than 0.
  player.cheat.CheatGoalType1 = UNLOCK_EFFECT;
  EXPECT_GT(table.CreateListGoal(player, random)[0].requiredData, 0);
}

TEST_F(GoalRulesTest, Texts) {
  EXPECT_EQ(Goal::GetGoalDescription(MERGE_X_BLOCK, 1), "Merge 1 time");
  EXPECT_EQ(Goal::GetGoalDescription(MERGE_X_BLOCK, 2), "Merge 2 times");
  EXPECT_EQ(Goal::GetGoalDescription(SPEND_X_COIN, 50), "Spend 50 coin");
  Goal collect = table.goals[0];
  EXPECT_EQ(collect.description, "Collect 1 block [BIG_BLOCK] in Classic Mode");
  collect.UpdateDescription("Z");
  EXPECT_EQ(collect.description, "Collect 1 block Z in Classic Mode");
  // A reach goal is shown as done or not done, so 19 counts as 0 of 1. A counting goal shows its
  // number as it is, even past the target.
  EXPECT_EQ(table.goals[4].ProgressText(19), "0/1");
  EXPECT_EQ(table.goals[16].ProgressText(150), "150/100");

  // Larger units appear only when they are needed: 86,461 seconds are one day, no hours, one
  // minute and one second.
  const std::pair<int, const char*> times[]{
      {0, "0"}, {60, "01:00"}, {3600, "01:00:00"}, {86'400 + 61, "01:00:01:01"}};
  for (const auto& [seconds, text] : times)
    EXPECT_EQ(PopUpDailyBonus::GetTimeFormat(seconds), text);
}

TEST_F(GoalRulesTest, StoredGoalsKeepTheirFormAndRetiredKeysAreReplaced) {
  std::vector<Goal> goals{table.goals[5], table.goals[7], table.goals[2]};
  const std::string text = GoalsToJson(goals);
  // Keys and kinds are stored by name and the fields in this order. Text written by an earlier run
  // has to stay readable, so a change here affects saved goals.
  EXPECT_THAT(
      text, testing::StartsWith(R"({"goals":[{"description":"Merge 100 times","requiredData":100,)"
                                R"("playerPrefsKey":"MERGE_X_BLOCK","goalType":"MERGE_BLOCK",)"
                                R"("frequency":"VERY_HIGH"},)"));
  EXPECT_EQ(GoalsToJson(GoalsFromJson(text, table, random).goals), text);
  EXPECT_FALSE(GoalsFromJson(text, table, random).willChangeGoal);

  // This key is no longer offered. Reading replaces it at random with one of two others that also
  // ask for two uses, and twenty reads are enough to see both.
  goals[1].prefsKey = USE_BOOSTER_INCREASE_NUMBER_TWICE;
  std::set<DailyGoalKeys> keys;
  for (int i = 0; i < 20; ++i) {
    const StoredGoals stored = GoalsFromJson(GoalsToJson(goals), table, random);
    const Goal& mapped = stored.goals.at(1);
    EXPECT_TRUE(stored.willChangeGoal);
    // The stored text described the old booster, so it has to be rebuilt for the new key.
    EXPECT_EQ(mapped.description, Goal::GetGoalDescription(mapped.prefsKey, 2));
    keys.insert(mapped.prefsKey);
  }
  EXPECT_THAT(keys, UnorderedElementsAre(USE_BOOSTER_FREEZE_TIME_TWICE,
                                         USE_BOOSTER_REMOVE_ALL_CONNECTORS_TWICE));
}

TEST_F(GoalRulesTest, DamagedGoalsReadAsNone) {
  // The least that still reads as a goal: a usable required number. The key has the wrong type and
  // the kind is unknown, and both fall back to defaults, as the end of the test shows.
  const std::string good = R"({"requiredData":1,"playerPrefsKey":5,"goalType":"?"})";
  // Makes a list of two usable goals plus whatever is passed, which has to bring its own comma.
  const auto withThird = [&](std::string third) {
    return R"({"goals":[)" + good + "," + good + third + "]}";
  };
  // Exactly three goals are needed, so two or four are refused like broken text. A required number
  // has to be above zero and fit its type, which 1e30 does not.
  for (const std::string& text :
       {std::string("{\"goals\":["), std::string("[]"), std::string(R"({"goals":3})"),
        withThird(""), withThird(",null"), withThird(",{}"), withThird(R"(,{"requiredData":0})"),
        withThird(R"(,{"requiredData":1e30})"), withThird("," + good + "," + good)}) {
    EXPECT_TRUE(GoalsFromJson(text, table, random).goals.empty()) << text;
  }
  // A reader that called itself for each bracket could run out of stack here, so the nesting must
  // be refused without a crash.
  const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
  EXPECT_TRUE(
      GoalsFromJson(withThird(R"(,{"requiredData":)" + deep + "}"), table, random).goals.empty());

  const Goal lenient = GoalsFromJson(withThird("," + good), table, random).goals.at(2);
  EXPECT_EQ(lenient.prefsKey, MERGE_X_BLOCK);
  EXPECT_EQ(lenient.goalType, COLLECT_BLOCK);
}

TEST_F(GoalRulesTest, ABrokenTableIsNamedWithItsEntry) {
  nlohmann::json rows;
  for (const Goal& goal : table.goals) {
    // The size is taken before the row is added, so the index equals the row's position, starting
    // from 0.
    rows.push_back({{"index", rows.size()},
                    {"key", NameOf(goal.prefsKey)},
                    {"kind", NameOf(goal.goalType)},
                    {"required", goal.requiredData},
                    {"frequency", NameOf(goal.frequency)}});
  }
  // Some of these values are valid names in themselves and are refused because they do not fit
  // their entry, not because they are unknown.
  const std::tuple<int, const char*, nlohmann::json> faults[]{
      {2, "kind", "MERGE_BLOCK"}, {7, "key", "MERGE_X_BLOCK"},
      {30, "required", 0},        {26, "key", "REACH_NUMBER_X_ENDLESS_MODE"},
      {31, "frequency", "OFTEN"}, {45, "kind", "UNLOCK_THEME"}};
  for (const auto& [index, field, value] : faults) {
    // Each fault goes into a fresh copy of the rows, so it is the only one in the table and the
    // message has to point at it, such as [2]/kind.
    nlohmann::json broken{{"goals", rows}};
    broken["goals"][index][field] = value;
    EXPECT_THAT(
        [&] { DailyGoalsData{TableEntry::Parse("goals.json", broken.dump())}; },
        testing::ThrowsMessage<FatalError>(HasSubstr(fmt::format("[{}]/{}", index, field))));
  }
  const auto readBonus = [] {
    DailyBonusData::Read(TableEntry::Parse("daily_bonus.json", R"({"bonusFactor":2,"days":[]})"));
  };
  // The bonus table has one payment for each day of the streak, so an empty list is refused when
  // it is read and not at the first claim.
  EXPECT_THAT(readBonus, testing::ThrowsMessage<FatalError>(HasSubstr("seven days")));
}

}  // namespace
}  // namespace tessory
