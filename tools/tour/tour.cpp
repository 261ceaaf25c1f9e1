/*
 * Runs a stop's route with a new visitor, then insists on seeing its landmark, and joins the three
 * legs into one tour in a fixed order.
 */
#include "tour/tour.h"

#include <fmt/core.h>

#include "tour/visitor.h"

namespace tessory {

void TourStop::Reach(Driver& driver) const {
  Visitor visitor(driver);
  route(visitor);
  if (!visitor.Sees(landmark)) throw DriverError(fmt::format("{} is not in view", landmark));
}

std::vector<TourStop> TourStops() {
  std::vector<TourStop> stops;
  for (const auto& leg : {GameStops(), MenuStops(), OverlayStops()}) {
    stops.insert(stops.end(), leg.begin(), leg.end());
  }
  return stops;
}

}  // namespace tessory
