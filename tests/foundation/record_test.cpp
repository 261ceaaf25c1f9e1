/*
 * Checks how the player's progress is kept in the preferences: scores, coins, event times and the
 * move from an older layout. The tests go through the record classes on one side and the raw
 * stored keys on the other, so key names and stored forms are fixed here as well as results. The
 * engine fixture supplies the preferences, the hooks and a clock that is set by hand.
 */
#include <gmock/gmock.h>

#include "foundation/constant.h"
#include "foundation/game_hooks.h"
#include "foundation/record/game_data.h"
#include "foundation/record/save_load_item_data.h"
#include "foundation/record/time_from_event_helper.h"
#include "session/record_migration.h"
#include "support/engine_fixture.h"

namespace tessory {
namespace {

using RecordTest = EngineTest;

// The number 1 is stored as its eight bytes, lowest first, hence AQAAAAAAAAA=. Five billion does
// not fit 32 bits, and an equal score does not count as a new best.
TEST_F(RecordTest, TheBestScoreIsEightBytesOfBase64AndOnlyRises) {
  EXPECT_TRUE(GameData::SetHighScore(1));
  EXPECT_EQ(Prefs().GetString("bestscore_1"), "AQAAAAAAAAA=");
  EXPECT_TRUE(GameData::SetHighScore(5'000'000'000));
  EXPECT_FALSE(GameData::SetHighScore(5'000'000'000));
  EXPECT_EQ(GameData::GetHighScore(), 5'000'000'000);
  EXPECT_EQ(GameData::GetHighScoreByMode(Mode::Endless), 0);
}

TEST_F(RecordTest, DamagedValuesReadAsTheirDefaults) {
  // The second text is valid Base64 but holds one byte instead of eight.
  for (const char* text : {"not base64!", "AQ==", ""}) {
    Prefs().SetString("bestscore_1", text);
    EXPECT_EQ(GameData::GetHighScore(), 0) << text;
  }
  Prefs().SetString("LAST_TIME_CONTINUE_VIDEO", "yesterday");
  Prefs().SetString("coin", "many");
  Prefs().SetInt("startPoint", -7);
  Prefs().SetInt("mode", 9);
  EXPECT_TRUE(GameData::CanContinueByVideoToday());
  EXPECT_EQ(GameData::GetCoin(), 100);
  EXPECT_EQ(GameData::GetIdxStartFrom(), 0);
  EXPECT_EQ(GameData::GetCurrentMode(), Mode::Classic);
}

TEST_F(RecordTest, ABestTimeOnlyFalls) {
  EXPECT_FALSE(GameData::SetBestTimeToGetBlockMax(-1, 1));
  EXPECT_TRUE(GameData::SetBestTimeToGetBlockMax(40, 1));
  EXPECT_FALSE(GameData::SetBestTimeToGetBlockMax(40, 1));
  EXPECT_TRUE(GameData::SetBestTimeToGetBlockMax(39, 1));
  EXPECT_EQ(Prefs().GetInt("bestTimeToGetZ_1__J"), 39);
}

TEST_F(RecordTest, QuantitiesNeitherGoBelowZeroNorOverflowAndOnlyCoinsAreReported) {
  std::vector<int> spent;
  Hooks().coinsSpent = [&](int amount) { spent.push_back(amount); };
  GameData::AddCoin(-30);
  EXPECT_EQ(GameData::GetCoin(), 70);
  // Only 70 coins are left, so the count stops at 0, yet the hook is told the full 130 that were
  // asked for.
  GameData::AddCoin(-130);
  EXPECT_EQ(GameData::GetCoin(), 0);
  SaveLoadItemData::AddItemQuantity(ItemKey::refill_time, -1);
  EXPECT_THAT(spent, testing::ElementsAre(30, 130));

  GameData::AddCoin(INT_MAX);
  GameData::AddCoin(10);
  EXPECT_EQ(GameData::GetCoin(), INT_MAX);
}

TEST_F(RecordTest, TheCalendarTestCountsDaysAndNoticesSkippedOnes) {
  // Twenty minutes across midnight make a new day, while nearly 24 hours within one date do not.
  // The jump from 31 December 2026 to 1 January 2028 would pass for the next day if the year were
  // left out, and a clock set back makes nothing due.
  const struct {
    DateTime stamped, asked;
    bool due, skipped;
  } cases[] = {{{2026, 3, 10, 23, 50}, {2026, 3, 11, 0, 10}, true, false},
               {{2026, 5, 5, 0, 1}, {2026, 5, 5, 23, 59}, false, false},
               {{2026, 3, 10}, {2026, 3, 12}, true, true},
               {{2026, 12, 31}, {2027, 1, 1}, true, false},
               {{2026, 12, 31}, {2027, 1, 2}, true, true},
               {{2026, 12, 31}, {2028, 1, 1}, true, true},
               {{2027, 1, 1}, {2026, 12, 31}, false, false}};
  for (const auto& [stamped, asked, due, skipped] : cases) {
    machine.clock.Set(stamped);
    TimeFromEventHelper::OnEventExecute("event");
    machine.clock.Set(asked);
    bool told = false;
    EXPECT_EQ(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", [&] { told = true; }),
              due);
    EXPECT_EQ(told, skipped) << asked.ToIso();
  }
}

TEST_F(RecordTest, TheHoursTestWaitsUnlessTheEventNeverHappened) {
  EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", 1.f));
  TimeFromEventHelper::OnEventExecute("event");
  machine.clock.Advance(3599);
  EXPECT_FALSE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", 1.f));
  // The wait is over at exactly 3600 seconds, not only after them.
  machine.clock.Advance(1);
  EXPECT_TRUE(TimeFromEventHelper::MeetConditionToExecuteNextEvent("event", 1.f));
}

TEST_F(RecordTest, AnOldRecordIsMovedIntoTheModesKeysAndKeepsTheBetterScore) {
  Prefs().SetInt("bestscore", 900);
  // These scores are plain integers under keys that otherwise hold Base64 text. The 4000 wins over
  // the 900 above, and the bits of -1 are read as an unsigned 32-bit number, which gives
  // 4,294,967,295.
  Prefs().SetInt("bestscore_1", 4000);
  Prefs().SetInt("bestscore_0", -1);
  Prefs().SetInt("highestnumber", 25);
  Prefs().SetInt("bestTimeToGetZ_E", 83);
  PreProcessOldData();

  EXPECT_EQ(GameData::GetHighScoreByMode(Mode::Classic), 4000);
  EXPECT_EQ(GameData::GetHighScoreByMode(Mode::Endless), 4'294'967'295);
  EXPECT_EQ(GameData::GetBestTimeToGetBlockMax(0), 83);
  EXPECT_TRUE(GameData::IsEndlessModeUnlocked());
  EXPECT_EQ(GameData::GetHighestNumberByMode(Mode::Endless), 18);
  EXPECT_TRUE(GameData::IsUnlockedBooster(GameData::KEY_UNLOCKED_BOOSTER_REFILL_TIME));
  EXPECT_EQ(Constant::Live().COMPLIMENT_NUMBERS.back(), 25);
  for (const char* key : {"bestscore", "highestnumber", "bestTimeToGetZ_E"})
    EXPECT_FALSE(Prefs().HasKey(key));
}

}  // namespace
}  // namespace tessory
