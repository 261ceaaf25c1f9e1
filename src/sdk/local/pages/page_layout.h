#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/sprite.h"

namespace tessory::sdk {

// A web page reduced to what the game can draw. A CSS pixel is one layout unit, and y runs down
// from the page's top. Fills lie under pictures, and those under the texts.
struct PageLayout {
  struct Fill {
    Rect rect;
    Color color;
    float radius;
  };
  struct Picture {
    Rect rect;
    Sprite sprite;
  };
  // As much of a line as has one size and colour.
  struct Run {
    Rect rect;
    std::string text;
    float size;
    Color color;
  };
  struct Link {
    Rect rect;
    std::string url;
  };

  float height = 0;
  std::vector<Fill> fills;
  std::vector<Picture> pictures;
  std::vector<Run> runs;
  std::vector<Link> links;
};

// Everything is set in the game's font. Nothing is fetched and no script runs; the only pictures
// are the game's own, addressed as "sprite:icons/coin".
PageLayout LayOutPage(const std::string& html, int width);

}  // namespace tessory::sdk
