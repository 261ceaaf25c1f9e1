/*
 * Walks each stop of the tour with its own driver, and names a stop that throws.
 */
#include "tour/tour.h"

#include "support/game_fixture.h"

namespace tessory {
namespace {

TEST(Tour, EveryStopIsReached) {
  Log::SetEnabled(false);
  for (const TourStop& stop : TourStops()) {
    Driver driver;
    EXPECT_NO_THROW(stop.Reach(driver)) << stop.name;
  }
}

}  // namespace
}  // namespace tessory
