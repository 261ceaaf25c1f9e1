#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/sprite.h"
#include "engine/math/math.h"

namespace tessory {

class Texture;

// Where a sprite lies in the atlas.
struct SpriteFrame {
  int page = 0;
  Rect texels;
  // In layout units, as are the borders.
  Vec2 size{0, 0};
  // The nine-slice borders: left and bottom, right and top.
  Vec2 borderMin{0, 0};
  Vec2 borderMax{0, 0};
  // Known once its page has been loaded: a large part of it without transparency, and whether it
  // is all plain white.
  Rect opaqueTexels;
  bool blank = false;

  bool IsSliced() const { return borderMin + borderMax != Vec2(0, 0); }
};

// The baked sprites; reach it with PerRun<SpriteLibrary>(). A page is decoded when it is first
// drawn, without the mipmap levels that are too fine for the screen. Whatever is missing or broken
// is a FatalError.
class SpriteLibrary {
 public:
  // Beside the pages that all screens share, this many texels stay loaded, counted in the largest
  // level that each keeps. A page that would pass it pushes out those that have been out of view
  // longest.
  int texelBudget = 6'000'000;

  SpriteLibrary();
  ~SpriteLibrary();

  // Adds the sprites of the manifest in another folder.
  void AddAtlas(const std::string& folder);

  // For names in data tables, such as "ui/card". The result's name lasts as long as the run.
  std::optional<Sprite> Find(std::string_view name) const;
  const SpriteFrame& Frame(Sprite sprite) const;
  // In layout units.
  Vec2 Size(Sprite sprite) const { return Frame(sprite).size; }

  // Starts decoding the pages that all screens share, on other threads.
  void PreloadSharedPages();
  // The page to draw a sprite from in this frame.
  Texture& PageOf(const SpriteFrame& frame);
  // Called after each frame that is drawn.
  void EndFrame() { ++frame_; }
  int LoadedPageCount() const;

 private:
  struct Page;

  void Load(int index);
  static int SkippedLevels(const Page& page);
  static int KeptTexels(const Page& page);
  void MakeRoomFor(int texels);

  std::vector<Page> pages_;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
  int64_t frame_ = 0;
};

}  // namespace tessory
