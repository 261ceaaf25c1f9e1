/*
 * Rasterises each requested glyph picture once and packs it into a texture on shelves of equal
 * height. Find looks in the cache and on a miss passes the new bitmap to Store, which takes room
 * from ShelfFor or starts a new texture. A GlyphPicture points to its texture without owning it,
 * so it should be asked for again in each frame.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/gfx/texture.h"

namespace tessory {
namespace {

constexpr float kSmallestRaster = 16;
constexpr float kLargestRaster = 256;
// Small text is rasterised larger than it shows, which keeps it sharp between pixels too.
constexpr float kOversampling = 1.41f;
constexpr float kOversampledUpTo = 128;
constexpr float kSizesPerDoubling = 2;

constexpr int kBorder = 1;
constexpr int kShelfStep = 8;
constexpr int kLargestSide = 4096;
// A texture that fills up sooner than this is too small for what the game shows.
constexpr int64_t kShortLifeFrames = 600;

// Outlines and shadows count in these steps of an em, and reach half an em at most.
constexpr float kEffectSteps = 254;
constexpr float kLargestEffect = 0.5f;

float Limited(float effect) { return Clamp(effect, -kLargestEffect, kLargestEffect); }

uint64_t KeyOf(const GlyphRequest& request) {
  const auto steps = [](float effect) {
    // The range of -0.5 to 0.5 becomes -127 to 127, which fits a byte. Outlines of 0.1 and 0.099
    // both give 25 and so share a picture.
    return static_cast<uint8_t>(std::lround(Limited(effect) * kEffectSteps));
  };
  uint64_t key = request.glyph;
  key = key << 16 | request.pixelsPerEm;
  key = key << 8 | static_cast<uint8_t>(request.layer);
  // An effect that the layer does not use counts as 0, so that requests differing only in it share
  // one picture.
  key = key << 8 | (request.layer != GlyphLayer::Fill ? steps(request.outline) : 0);
  return key << 8 | (request.layer == GlyphLayer::Shadow ? steps(request.shadow) : 0);
}

Coverage Rasterize(Font& font, const GlyphRequest& request) {
  const int em = request.pixelsPerEm;
  if (request.layer == GlyphLayer::Fill) return font.Rasterize(request.glyph, em);

  Coverage shape = font.Rasterize(request.glyph, em, Limited(request.outline) * em);
  if (request.layer == GlyphLayer::Outline) {
    shape.KnockOut(font.Rasterize(request.glyph, em));
  } else {
    // The copy is needed because KnockOut reads its cover while clearing this shape.
    shape.KnockOut(Coverage(shape), static_cast<int>(std::lround(request.shadow * em)));
  }
  return shape;
}

}  // namespace

int RasterSizeFor(float pixelsPerEm) {
  const float sharp =
      std::max(pixelsPerEm, std::min(pixelsPerEm * kOversampling, kOversampledUpTo));
  const float doublings = std::log2(Clamp(sharp, kSmallestRaster, kLargestRaster));
  // Rounds up to half powers of two, which leaves nine sizes from 16 to 256. A size of 20 is
  // oversampled to 28.2 and becomes 32; 30 becomes 42.3 and then 45.
  return static_cast<int>(std::exp2(std::ceil(doublings * kSizesPerDoubling) / kSizesPerDoubling));
}

GlyphAtlas::GlyphAtlas(int side) : texture_(std::make_unique<Texture>(side, side)) {}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::SetFrame(int64_t frame) {
  // Textures replaced during a frame live until the next one, since pictures handed out earlier
  // may still be drawn from them.
  if (frame != frame_) retired_.clear();
  frame_ = frame;
}

GlyphPicture GlyphAtlas::Find(Font& font, const GlyphRequest& request) {
  const uint64_t key = KeyOf(request);
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;

  const GlyphPicture picture = Store(Rasterize(font, request).Padded(kBorder), request.pixelsPerEm);
  // Entered only after Store, which may clear the whole cache to make room.
  return pictures_[key] = picture;
}

GlyphPicture GlyphAtlas::Store(const Coverage& shape, int pixelsPerEm) {
  Shelf* shelf = nullptr;
  while (!(shelf = ShelfFor(shape.width, shape.height))) StartAfresh();
  texture_->Write(shelf->used, shelf->top, shape.width, shape.height, shape.pixels.data(),
                  shape.width);

  const Vec2 corner(shelf->used, shelf->top);
  const Vec2 size(shape.width, shape.height);
  const Vec2 bottomLeft(shape.left, shape.top - shape.height);
  const auto em = static_cast<float>(pixelsPerEm);
  shelf->used += shape.width;
  // The texture rectangle is in texels, the other in ems from the glyph's origin. At 32 pixels an
  // em, left 2, top 20, width 10 and height 24 span (2, -4) to (12, 20), or (0.0625, -0.125) to
  // (0.375, 0.625).
  return {texture_.get(), {corner, corner + size}, {bottomLeft / em, (bottomLeft + size) / em}};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  // Heights round up to a multiple of 8, so 17 and 24 share a shelf of 24.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == shelfHeight && shelf.used + width <= texture_->Width()) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + shelfHeight > texture_->Height() || width > texture_->Width()) return nullptr;
  // The pointer holds only until the shelves next change, so Store uses it at once.
  return &shelves_.emplace_back(Shelf{top, shelfHeight, 0});
}

void GlyphAtlas::StartAfresh() {
  const bool tooSmall = frame_ - startedInFrame_ < kShortLifeFrames;
  // A texture of 1024 that filled up after 400 frames is followed by one of 2048; after 600 or
  // more the size stays.
  const int side = std::min(texture_->Width() * (tooSmall ? 2 : 1), kLargestSide);
  retired_.push_back(std::exchange(texture_, std::make_unique<Texture>(side, side)));
  pictures_.clear();
  shelves_.clear();
  startedInFrame_ = frame_;
}

}  // namespace tessory
