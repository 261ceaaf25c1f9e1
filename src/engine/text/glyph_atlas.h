#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/text/font.h"

namespace tessory {

class Texture;

// From back to front. Each has a hole where the next covers it, so none shows through in a fade.
enum class GlyphLayer { Shadow, Outline, Fill };

struct GlyphRequest {
  GlyphId glyph = 0;
  int pixelsPerEm = 0;
  GlyphLayer layer = GlyphLayer::Fill;
  // As in TextStyle.
  float outline = 0;
  float shadow = 0;
};

struct GlyphPicture {
  Texture* texture = nullptr;
  Rect texels;
  // In ems from the glyph's origin.
  Rect bounds;
};

// One of a few sizes to rasterise at, so that a text being scaled keeps finding its glyphs.
int RasterSizeFor(float pixelsPerEm);

// Keeps rasterised glyphs in one texture. When that is full it starts afresh in another.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int side = 1024);
  ~GlyphAtlas();

  // Tells it which frame is being drawn. A picture lasts to the end of its frame.
  void SetFrame(int64_t frame);
  GlyphPicture Find(Font& font, const GlyphRequest& request);

 private:
  GlyphPicture Store(const Coverage& shape, int pixelsPerEm);
  void StartAfresh();

  std::unique_ptr<Texture> texture_;
  // Full textures that this frame may still draw from.
  std::vector<std::unique_ptr<Texture>> retired_;
  std::unordered_map<uint64_t, GlyphPicture> pictures_;

  // Glyphs of about one height fill a shelf from the left.
  struct Shelf {
    int top, height, used;
  };
  Shelf* ShelfFor(int width, int height);
  std::vector<Shelf> shelves_;

  int64_t frame_ = 0;
  int64_t startedInFrame_ = 0;
};

}  // namespace tessory
