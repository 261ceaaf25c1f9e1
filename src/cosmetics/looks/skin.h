#pragma once

#include <vector>

#include "cosmetics/looks/color_data.h"
#include "engine/gfx/sprite.h"

namespace tessory {

class TableEntry;

// How the blocks look, by value index. Higher values go through the lists again.
struct Skin {
  // From an entry of data/skins.json.
  static Skin Read(const TableEntry& entry);

  std::vector<Sprite> sprites;
  ColorData colors;
  // Of the merge particle.
  ColorData blockColors;
  std::vector<bool> hintSquare;

  // The top value of Endless. The sprite is optional.
  Sprite sprUnlimit;
  Color colorUnlimit = kWhite;
  Color colorBlockUnlimit = kWhite;
};

}  // namespace tessory
