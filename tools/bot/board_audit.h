#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessory {

class Board;

// Watches the board from frame to frame, for a block that is lost, doubled, left floating or drawn
// off its cell.
class BoardAudit {
 public:
  // Call after every frame.
  void Check();
  // The first thing that was wrong, with the board at that moment. Empty while all is well.
  const std::string& Fault() const { return fault_; }

 private:
  void CheckNothingLost(const Board& board);
  void CheckAtRest(const Board& board);
  void Report(const Board& board, const std::string& what);

  // Merges keep the sum of 2 to the power of every value. Nothing while no game is being played.
  std::optional<uint64_t> weight_;
  int stillFrames_ = 0;
  // Something has moved on the board since the game came into play.
  bool hasMoved_ = false;
  std::string fault_;
};

}  // namespace tessory
