/*
 * Checks small helpers that share no state, mostly by tables of inputs and expected results, from
 * time formats and date parsing to the geometry of a rounded corner.
 */
#include "foundation/util/utilities.h"

#include <gmock/gmock.h>

#include "foundation/record/save_game_manager.h"
#include "foundation/util/line.h"
#include "session/load_scene.h"

namespace tessory {
namespace {

TEST(UtilitiesTest, FormatsTimes) {
  // Fractions are cut, and hours run on past a day: 90061 seconds are 25 hours, 1 minute and 1
  // second.
  const std::pair<float, const char*> cases[] = {
      {0, "--:--"}, {59.7f, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {90061, "25:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Utilities::GetFormattedTime(seconds), text);
  // This one rounds up, so 3599.2 becomes 3600.
  EXPECT_EQ(Utility::TimeFormat(3599.2f), "01:00:00");
}

TEST(UtilitiesTest, CountsInLetters) {
  // There is no letter for zero: 28 is 1 * 26 + 2, so AB, and after 26 * 26 + 26 = 702, ZZ, comes
  // AAA.
  const std::pair<int, const char*> cases[] = {{-5, ""},   {1, "A"},    {26, "Z"},
                                               {28, "AB"}, {702, "ZZ"}, {703, "AAA"}};
  for (const auto& [value, letters] : cases)
    EXPECT_EQ(MaroviLibs::Utilities::IntToLetters(value), letters);
}

TEST(UtilitiesTest, ReadsDatesInCommonForms) {
  const DateTime evening(2026, 3, 25, 19, 5, 9);
  // With slashes, either order is read here, as 25 cannot be a month.
  for (const char* text : {"3/25/2026 7:05:09 PM", "25/03/2026 19:05:09", "25.03.2026 19:05:09",
                           "2026-03-25T19:05:09"}) {
    EXPECT_EQ(Utilities::ParseAny(text), evening) << text;
  }
  for (const char* text : {"", "soon", "2/30/2026", "0025-12-31T23:59:59"})
    EXPECT_EQ(Utilities::ParseAny(text), DateTime::Min());
}

TEST(UtilitiesTest, EscapesAddsAndTurns) {
  using MaroviLibs::Utilities::Matrix;
  EXPECT_EQ(MaroviLibs::Utilities::MyEscapeURL("a b+c\n"), "a%20b%2Bc%0A");
  EXPECT_THAT(Utilities::Add<int>({1, 2}, {3}), testing::ElementsAre(1, 2, 3));
  // The shared 2 keeps the whole second list out, the new 5 included.
  EXPECT_THAT(Utilities::Add<int>({1, 2}, {2, 5}), testing::ElementsAre(1, 2));
  EXPECT_EQ(MaroviLibs::Utilities::RotateMatrix({{1, 2, 3}, {4, 5, 6}}, true),
            (Matrix{{4, 1}, {5, 2}, {6, 3}}));
}

TEST(UtilitiesTest, ARoundedCornerIsAQuarterCircle) {
  const Line line{{{{0, 0}}, {{4, 0}, PointType::RoundedCorner}, {{4, 4}}}};
  // The corner has radius 1: 3 units straight, a quarter circle of length pi / 2 around (3, 1),
  // then 3 more straight. Half the length is thus the middle of the arc, where the normal points
  // back to the centre.
  EXPECT_NEAR(line.Length(), 6 + kPi / 2, 1e-4);
  const Line::Place middle = line.At(0.5f);
  EXPECT_NEAR(Distance(middle.point, Vec2{3, 1} + Heading(-45)), 0, 1e-4);
  EXPECT_NEAR(Distance(middle.normal, Heading(135)), 0, 1e-4);
  EXPECT_NEAR(Distance(line.At(1).point, {4, 4}), 0, 1e-4);
}

TEST(UtilitiesTest, OnlyNewerSystemsAskAboutTracking) {
  for (const char* version : {"14.5", "15", "14.5.1 beta"})
    EXPECT_TRUE(LoadScene::ConditionToShowAskingATT(version));
  // A minor number that cannot be read counts as too old, though 15 passes above with none at all.
  for (const char* version : {"14.4.9", "", "14.x"})
    EXPECT_FALSE(LoadScene::ConditionToShowAskingATT(version));
}

}  // namespace
}  // namespace tessory
