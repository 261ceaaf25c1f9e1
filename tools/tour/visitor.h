#pragma once

#include <string_view>

#include "driver/driver.h"
#include "foundation/game_types.h"
#include "foundation/record/game_progress_snapshot.h"

namespace tessory {

// The player who takes the tour: past the tutorials, with today's bonus claimed. Each step waits
// for its turn, and throws a DriverError if that never comes.
class Visitor {
 public:
  explicit Visitor(Driver& driver);

  // Before the launch.
  Visitor& With(std::string_view key, int value);
  Visitor& With(std::string_view key, std::string_view text);
  Visitor& WithRemote(std::string_view json);
  Visitor& WithEndless();

  Visitor& Launch();
  Visitor& Home();
  // Up to the panel that waits for a tap; and on into the running game.
  Visitor& Open(const GameProgressSnapshot& saved, Mode mode = Mode::Classic);
  Visitor& Play(const GameProgressSnapshot& saved, Mode mode = Mode::Classic);

  Visitor& Tap(std::string_view button, size_t n = 0);
  Visitor& Drag(const std::vector<Cell>& cells);
  Visitor& Until(std::string_view landmark);
  Visitor& UntilAdsLoad();
  // By default, long enough for whatever has just opened to come to rest.
  Visitor& Wait(double seconds = 1.5);

  bool Sees(std::string_view landmark) const;

  Driver& driver;
};

// A game well under way, with joints and tags. Dragging (5,0) to (5,2) merges.
GameProgressSnapshot LivelyGame(int raisedBy = 0);
// Dragging (8,0) to (8,1) makes that value.
GameProgressSnapshot GameOneMoveFrom(int value, int goalBlocks = 0);
// The next row ends it.
GameProgressSnapshot LostGame(int continuesUsed = 0);

}  // namespace tessory
