#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/pointer_router.h"
#include "foundation/cell.h"

namespace tessory {

class Runtime;

// What a player could tell from the screen at one moment.
struct Observation {
  bool HasButton(std::string_view name) const;
  // Whether some text in view holds this.
  bool Shows(std::string_view text) const;

  std::string screen = "Launch";
  std::vector<std::string> popups;
  std::string session = "None";
  // Empty when nothing covers the game.
  std::string overlay;
  bool shield = false;

  int64_t score = 0;
  int coins = 0;
  float countdown = 0;
  std::array<std::array<int, kBoardCols>, kBoardRows> board{};
  std::vector<std::array<int, 4>> connectors;
  bool still = true;
  // The centres of the first and the last cell.
  std::array<PixelPoint, 2> cells{};

  std::vector<PointerRouter::Tappable> buttons;
  std::vector<std::string> texts;
};

// Leaves out the buttons and the texts, which are slower to find.
Observation Glance();
Observation Observe();
PixelPoint PixelOf(Cell cell);

}  // namespace tessory
