/*
 * Checks how a score table ranks its entries, leaves out what does not qualify and stores one line
 * of score and date per entry, and how scores are formatted.
 */
#include "sdk/local/leaderboards/score_table.h"

#include <gtest/gtest.h>

namespace tessory::sdk {
namespace {

using enum Leaderboard::Unit;

DateTime March(int day, int hour = 12) { return {2026, 3, day, hour}; }

TEST(ScoreTable, KeepsTheBestThreeDays) {
  ScoreTable table(Number, "");
  table.Add(100, March(1));
  table.Add(400, March(1, 20));
  table.Add(300, March(1, 22));
  // An equal score on a later day gets no line of its own, so the first 400 stays alone.
  table.Add(400, March(2));
  EXPECT_EQ(table.ToStored(), "400 2026-03-01\n");

  table.Add(50, March(3));
  table.Add(5'000'000'000, March(4));
  table.Add(60, March(5));
  EXPECT_EQ(table.ToStored(), "5000000000 2026-03-04\n400 2026-03-01\n60 2026-03-05\n");
}

TEST(ScoreTable, PutsTheShortestTimeFirstAndSkipsDamagedLines) {
  ScoreTable table(Time, "90000 2026-03-01\nrubbish\n-4 2026-03-02\n7 soon\n83000 2026-03-03\n");
  // Slower than the 90000 already held for that day, so it changes nothing.
  table.Add(95000, March(1));
  EXPECT_EQ(table.ToStored(), "83000 2026-03-03\n90000 2026-03-01\n");
}

TEST(ScoreTable, FormatsNumbersAndTimes) {
  EXPECT_EQ(FormatScore(999, Number), "999");
  EXPECT_EQ(FormatScore(1'002'030, Number), "1,002,030");
  EXPECT_EQ(FormatScore(83'000, Time), "1:23");
  EXPECT_EQ(FormatScore(3'723'000, Time), "1:02:03");
}

}  // namespace
}  // namespace tessory::sdk
