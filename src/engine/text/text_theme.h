#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace tessory {

// What the names and numbers in markup stand for. The game fills in PerRun<TextTheme>() at launch.
struct TextTheme {
  // <gradient="name">
  std::map<std::string, TextGradient, std::less<>> gradients;
  // <sprite=N> and <sprite index=N>, for a text whose style has no sprites of its own.
  std::vector<Sprite> sprites;
  // <sprite name="name">
  std::map<std::string, Sprite, std::less<>> namedSprites;
};

}  // namespace tessory
