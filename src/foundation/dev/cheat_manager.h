#pragma once

#include <string>

#include "engine/gfx/sprite.h"
#include "engine/math/math.h"

namespace tessory {

// The developer switches, from the "developer" section of the settings. All are off as shipped.
struct CheatFlags {
  CheatFlags();

  // The developer keys work.
  bool isEnabled = false;
  // A test board, with a long countdown and a cheat button.
  bool isCheatingMap = false;
  // Games are restored from `saveGameData`.
  bool isCheatingSaveGame = false;
  // A flat `cheatColor` in place of the background.
  bool isCheatingScreenColor = false;
  // Praise for small values.
  bool isCheatingCompliment = false;
  // A star stands for the values from `starNumber` up.
  bool isCheatingStarIsNumber15 = false;
  bool isCheatingPowerOfTwoNumber = false;

  // How much faster the interstitial timers and the rating timer run.
  float timeFactor = 1;
  float timeCheatRating = 1;
  float TIME_PUSH_ROW = 1;
  int starNumber = 11;
  Color cheatColor = kWhite;
  Sprite spriteBlockStar;
  std::string saveGameData;
};

namespace CheatManager {

// The value that shows as 2048.
inline constexpr int kPowerOfTwoGoal = 11;

const CheatFlags& Flags();
// Lowers the Classic goal as the switches ask. Comes before anything reads the goal.
void ApplyGoal();
// Praises small values if the switch asks. Comes after a mode has set its own numbers.
void ApplyCompliments();

}  // namespace CheatManager
}  // namespace tessory
