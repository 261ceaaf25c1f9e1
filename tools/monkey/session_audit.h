#pragma once

#include <string>

namespace tessory {

// Watches that the session state agrees with the screen, and that a row that falls due is never
// forgotten: on a free game with nothing held, the dial does not rest at 0.
class SessionAudit {
 public:
  // Call after every frame. Returns what is wrong, or nothing.
  std::string Check();

 private:
  std::string CheckStateFitsScreen() const;
  std::string CheckTheDialRuns();

  // How long the dial has rested at 0 on a free game.
  int restingFrames_ = 0;
};

}  // namespace tessory
