#pragma once

#include <string>
#include <vector>

#include "recipe.h"

namespace tessory::sound {

// How a line of written notes is played.
struct Phrasing {
  double at = 0;      // seconds before the first step
  double step = 0.1;  // seconds a step
  double gain = 1;
  double swell = 1;  // each note's gain over that of the one before
  double strum = 0;  // seconds between the notes of a chord
  double swing = 0;  // share of a step by which odd steps are late
  int repeat = 1;
};

struct Score {
  std::vector<Note> notes;
  double end = 0;
};

// Reads a line such as "C5 E5:2 - C5+G5*0.5 G5>C6:3 |" (docs/sounds.md). Throws on a bad word.
Score ParseScore(const std::string& text, const Phrasing& phrasing);

}  // namespace tessory::sound
