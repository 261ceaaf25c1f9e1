#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/math/math.h"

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

// A page as litehtml reads and lays it out. Everything is set in the game's font. Nothing is
// fetched and no script runs; the only pictures are the game's own, addressed as
// "sprite:icons/coin".
class ParsedPage {
 public:
  explicit ParsedPage(int width);
  ~ParsedPage();
  ParsedPage(const ParsedPage&) = delete;
  ParsedPage& operator=(const ParsedPage&) = delete;

  // Once. The dearer half, which may run on another thread: it measures the text, and touches
  // nothing else of the game's.
  void Read(const std::string& html);
  // Once, after reading, on the main thread.
  PageLayout LayOut();

 private:
  class Reading;
  std::unique_ptr<Reading> reading_;
};

}  // namespace tessory::sdk
