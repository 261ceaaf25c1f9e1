/*
 * Steps the rest timer one second at a time across its limits, and checks the points an arc lays
 * out.
 */
#include <gtest/gtest.h>

#include "session/long_rest_handler.h"
#include "session/tutorial/perfect_arc_move.h"

namespace tessory {
namespace {

bool RestsAfter(LongRestHandler& handler, int seconds) {
  // A limit counts only once passed: 59 idle seconds are no rest yet, and 29 seconds after a touch
  // the rest still holds.
  for (int i = 0; i < seconds; ++i) handler.Update(1, {.afk = 59, .activeFromAfk = 29});
  return handler.IsLongRest();
}

TEST(LongRest, BeginsWithoutTouchesAndEndsAWhileAfterTheFirst) {
  LongRestHandler handler;
  EXPECT_FALSE(RestsAfter(handler, 59));
  EXPECT_TRUE(RestsAfter(handler, 11));
  handler.OnDrag();
  EXPECT_TRUE(RestsAfter(handler, 20));
  // A second drag does not restart the count: 20 + 9 = 29 seconds still rest, and the 30th ends
  // it.
  handler.OnDrag();
  EXPECT_TRUE(RestsAfter(handler, 9));
  EXPECT_FALSE(RestsAfter(handler, 1));
}

TEST(LongRest, BeginsOnResumeAndLastsUntilATouch) {
  LongRestHandler handler;
  handler.OnDrag();
  handler.OnResume();
  EXPECT_TRUE(RestsAfter(handler, 40));
  handler.Reset();
  EXPECT_FALSE(RestsAfter(handler, 59));
}

TEST(Arc, RunsOverTheTopFromEitherSide) {
  for (const bool clockwise : {true, false}) {
    const std::vector<Vec2> path = Arc{{0, 0}, 1.12f, clockwise, 180}.CreatePath();
    const float side = clockwise ? -1 : 1;
    ASSERT_EQ(path.size(), 19u);
    // The ends lie 9 degrees above the horizontal: 1.12 * sin 9° = 0.175.
    EXPECT_LT(Distance(path.front(), {side * 1.106f, 0.175f}), 0.001f);
    EXPECT_LT(Distance(path[9], {0, 1.12f}), 0.001f);
    EXPECT_LT(Distance(path.back(), {side * -1.106f, 0.175f}), 0.001f);
  }
}

}  // namespace
}  // namespace tessory
