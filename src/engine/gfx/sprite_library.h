#pragma once

#include <future>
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

// The baked sprites; reach it with PerRun<SpriteLibrary>(). A page is decoded without the mipmap
// levels that are too fine for the screen: on another thread when it is asked for ahead, and the
// frame that first draws it waits for what is left; or else in that frame. Whatever is missing or
// broken is a FatalError.
class SpriteLibrary {
 public:
  // Beside the pages that all screens share, this many texels stay loaded, counted in the largest
  // level that each keeps. A page that would pass it pushes out those that have been out of view
  // longest.
  int texelBudget = 5'000'000;

  SpriteLibrary();
  ~SpriteLibrary();

  // Adds the sprites of the manifest in another folder.
  void AddAtlas(const std::string& folder);

  // For names in data tables, such as "ui/card". The result's name lasts as long as the run.
  std::optional<Sprite> Find(std::string_view name) const;
  const SpriteFrame& Frame(Sprite sprite) const;
  // In layout units.
  Vec2 Size(Sprite sprite) const { return Frame(sprite).size; }

  // Starts decoding the pages that all screens share, on other threads. The renderer calls it
  // before it first draws.
  void PreloadSharedPages();
  // Starts decoding the sprite's page on another thread, so that it is ready when it comes into
  // view, if the budget has room for it beside those kept and on their way. Room is made only
  // among pages asked for ahead that no frame has drawn yet, oldest first: a newer guess is the
  // better one. Not before the first draw: a run that draws nothing decodes nothing.
  void Prefetch(const SpriteFrame& frame);
  // The page to draw a sprite from in this frame.
  Texture& PageOf(const SpriteFrame& frame);
  // Called after each frame that is drawn, with GL at hand: uploads a page that has come in.
  void EndFrame();
  int LoadedPageCount() const;
  bool IsLoaded(const SpriteFrame& frame) const;
  // Whether a page is being decoded, which goes on in real time.
  bool IsDecoding() const;

 private:
  struct Page;
  struct Decoded;

  void AdoptOneDecoded();
  void StartWanted();
  void StartDecoding(int index, std::launch policy = std::launch::async);
  void Adopt(int index);
  static Decoded Decode(const std::string& path, int skipped, const std::vector<Rect>& texels);
  static int SkippedLevels(const Page& page);
  static int KeptTexels(const Page& page);
  int TexelsInUse() const;
  void MakeRoomFor(int texels);
  bool MakeRoomAhead(int texels);

  std::vector<Page> pages_;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
  // Pages asked for ahead that wait for their turn to be decoded, first first.
  std::vector<int> wanted_;
  int64_t frame_ = 0;
  bool drawing_ = false;
};

}  // namespace tessory
