#pragma once

#include <string>

#include "bot/board_audit.h"
#include "bot/move_planner.h"
#include "engine/math/random.h"

namespace tessory {

class Driver;

// Plays a launched game by touches alone, and audits the board after every frame while it lives.
class Bot {
 public:
  explicit Bot(Driver& driver, uint64_t seed = 1);
  ~Bot();

  // Taps through whatever covers the board: popups, tips, ads, and a game over, after which it
  // continues once if it can pay and else plays again. False if the board cannot be reached.
  bool ReachBoard();
  // One step of that.
  void TapOnward();
  // Waits for a still board and merges a pair, or asks for a new row when it finds none.
  void PlayWell();
  // The same, but first tries to dig a pair out, and leaves the rows to the countdown.
  void PlayToWin();
  // A drag to anywhere, at any speed, without waiting for the board to be ready for it.
  void PlayWildly();

  // What the audit found; empty while all is well.
  const std::string& Fault() const { return audit_.Fault(); }

  // Which start point it chooses for the next game: 0, 1, 2 for 5, 10, 18.
  size_t replayFrom = 0;

 private:
  void DragWildly(const DragPath& path);

  Driver& driver_;
  Random random_;
  BoardAudit audit_;
};

}  // namespace tessory
