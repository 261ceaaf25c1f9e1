#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tessory {

class Driver;
class Visitor;

// One screen, popup or overlay, and the way to it.
struct TourStop {
  // Launches a fresh driver and plays up to the stop. Throws a DriverError if it does not get
  // there.
  void Reach(Driver& driver) const;

  std::string name;
  // What proves the arrival: a button in reach, a text in view, or the name of the screen, the
  // session's state or the overlay.
  std::string landmark;
  std::function<void(Visitor&)> route;
};

// Everything that a player can see, in about the order of meeting it.
std::vector<TourStop> TourStops();

// Its three legs.
std::vector<TourStop> GameStops();
std::vector<TourStop> MenuStops();
std::vector<TourStop> OverlayStops();

}  // namespace tessory
