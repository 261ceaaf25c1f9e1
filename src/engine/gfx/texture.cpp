/*
 * Keeps premultiplied RGBA pictures or glyph coverage in memory and passes them to GL when bound.
 * Constructors, SetPicture and Write only change texels and mark rows as stale; Bind creates the
 * GL texture on first use and uploads what is stale. Load touches no GL, so it can run on another
 * thread before a constructor takes its result.
 */
#include "engine/gfx/texture.h"

#include <algorithm>

#include "engine/gfx/backend/pixels.h"
#include "engine/gfx/backend/row_halver.h"
#include "platform/gl.h"
#include "platform/image/bitmap.h"
#include "platform/image/png_rows.h"
#include "platform/storage/files.h"

namespace tessory {

Texture::Texture(platform::Bitmap picture, Filter filter)
    : format_(Format::Rgba), filter_(filter), texels_(std::move(picture.pixels)) {
  Adopt(picture.width, picture.height);
}

std::optional<Texture::Levels> Texture::Load(const std::string& path, int skipped) {
  const std::optional<std::string> bytes = platform::ReadFile(path);
  const auto rows = bytes ? platform::PngRows::Open(*bytes) : nullptr;
  if (!rows) return std::nullopt;
  const int width = rows->Width(), height = rows->Height();
  Levels levels{.opaque = true};
  // The shorter side decides: a 5 by 3 picture asked to skip 2 levels skips 1, since 3 >> 2 is 0.
  while (levels.first < skipped && std::min(width, height) >> (levels.first + 1) > 0) {
    ++levels.first;
  }

  RowHalver halver(width, height, levels.first);
  std::vector<uint8_t> row(static_cast<size_t>(width) * platform::Bitmap::kChannels);
  // Premultiply stands left of the && so that it runs on every row, even after one with
  // transparency.
  for (int y = 0; y < height; ++y) {
    if (!rows->Read(row)) return std::nullopt;
    // Premultiplied first, so that clear texels add no colour to their neighbours.
    levels.opaque = Premultiply(row) && levels.opaque;
    halver.Add(row);
  }
  levels.picture = std::move(halver).Take();
  return levels;
}

// These texels are premultiplied already; going through Adopt would do it twice and darken soft
// edges.
Texture::Texture(Levels levels)
    : format_(Format::Rgba),
      filter_(Filter::Mipmapped),
      firstLevel_(levels.first),
      width_(levels.picture.width),
      height_(levels.picture.height),
      opaque_(levels.opaque),
      texels_(std::move(levels.picture.pixels)),
      staleEnd_(height_) {}

Texture::Texture(int width, int height)
    : format_(Format::Coverage),
      width_(width),
      height_(height),
      texels_(static_cast<size_t>(width) * height),
      staleEnd_(height) {}

Texture::~Texture() {
  if (name_) glDeleteTextures(1, &name_);
}

void Texture::SetPicture(const platform::Bitmap& picture) {
  texels_ = picture.pixels;
  Adopt(picture.width, picture.height);
}

void Texture::Adopt(int width, int height) {
  width_ = width;
  height_ = height;
  opaque_ = Premultiply(texels_);
  staleEnd_ = height;
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* coverage, int stride) {
  for (int row = 0; row < height; ++row) {
    std::copy_n(coverage + row * stride, width, texels_.data() + (y + row) * width_ + x);
  }
  // An empty range starts afresh at y, as its 0 would drag in the rows above. After an upload,
  // writing 8 rows at 40 gives 40 to 48; 5 more at 10 widen that to 10 to 48.
  staleBegin_ = staleBegin_ < staleEnd_ ? std::min(staleBegin_, y) : y;
  staleEnd_ = std::max(staleEnd_, y + height);
}

void Texture::Bind() {
  const bool isNew = name_ == 0;
  if (isNew) glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  if (isNew) Configure();
  if (staleBegin_ >= staleEnd_) return;

  // Rows are packed without padding, while GL by default expects each to start at a multiple of 4
  // bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  format_ == Format::Rgba ? UploadPicture() : UploadCoverage();
  staleBegin_ = staleEnd_ = 0;
}

void Texture::Configure() const {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter_ == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  if (format_ == Format::Rgba) return;

  // Coverage reads as premultiplied white, so glyphs need no shader of their own.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, width_, height_);
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

// The mipmaps are made here because a software GL takes ten times as long over them.
void Texture::UploadPicture() {
  // Levels left out at loading count towards the limit: with one skipped, one halving remains, so
  // the smallest level stays the same.
  int lastLevel = filter_ == Filter::Mipmapped ? kLastMipmap - firstLevel_ : 0;
  while (lastLevel > 0 && std::min(width_, height_) >> lastLevel == 0) --lastLevel;
  // Without this limit GL would expect levels down to 1 by 1 and treat a mipmapped texture as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);

  // Each level is made from the one just uploaded and overwrites it, so the upload must come
  // before the halving.
  for (int level = 0; level <= lastLevel; ++level) {
    const int width = width_ >> level, height = height_ >> level;
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels_.data());
    if (level < lastLevel) HalveInPlace(texels_, width, height);
  }
  // A picture that changes, such as a video's, keeps its memory for the next one.
  if (filter_ == Filter::Mipmapped) texels_ = std::vector<uint8_t>();
}

void Texture::UploadCoverage() {
  // Whole rows are sent: for rows 40 to 48 of a texture 256 wide, 8 rows from byte 10240.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleBegin_, width_, staleEnd_ - staleBegin_, GL_RED,
                  GL_UNSIGNED_BYTE, texels_.data() + staleBegin_ * width_);
}

}  // namespace tessory
