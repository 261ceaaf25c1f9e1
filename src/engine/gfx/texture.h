#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "platform/image/bitmap.h"

namespace tessory {

// A picture to paint with. It needs no GL context until it is first drawn, and uploads its changes
// when it is next drawn. Texels are counted from the top left.
class Texture {
 public:
  enum class Format {
    Rgba,
    // One byte a texel: how much of it the vertex colour covers. For glyphs.
    Coverage
  };
  // Mipmaps keep a picture calm when it is drawn much smaller than it is.
  enum class Filter { Linear, Mipmapped };

  // Smaller ones would mix the sprites of an atlas.
  static constexpr int kLastMipmap = 2;

  // A mipmapped picture without its largest levels, made ready on any thread.
  struct Levels {
    // Premultiplied: the first level that is kept.
    platform::Bitmap picture;
    int first = 0;
    bool opaque = false;
  };
  // Decodes a PNG without its first `skipped` levels, or as many as leave a texel, and without
  // ever holding the largest whole. Nothing when it is missing or damaged.
  static std::optional<Levels> Load(const std::string& path, int skipped);

  explicit Texture(platform::Bitmap picture, Filter filter = Filter::Linear);
  explicit Texture(Levels levels);
  // A coverage texture that covers nothing.
  Texture(int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Those of the largest level, also when it is left out.
  Rect Texels() const { return {{0, 0}, Vec2(width_ << firstLevel_, height_ << firstLevel_)}; }
  // Whether it has no transparency at all.
  bool IsOpaque() const { return opaque_; }
  // How many of the largest mipmap levels it leaves out.
  int SkippedLevels() const { return firstLevel_; }

  // Replaces the picture of an RGBA texture with one of any size.
  void SetPicture(const platform::Bitmap& picture);
  // Overwrites a part of a coverage texture with rows that lie `stride` bytes apart.
  void Write(int x, int y, int width, int height, const uint8_t* coverage, int stride);

  // For the renderer: makes it GL's current texture.
  void Bind();

 private:
  void Adopt(int width, int height);
  void Configure() const;
  void UploadPicture();
  void UploadCoverage();

  Format format_;
  Filter filter_ = Filter::Linear;
  int firstLevel_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  std::vector<uint8_t> texels_;
  // The rows that GL has not seen yet.
  int staleBegin_ = 0;
  int staleEnd_ = 0;
  unsigned name_ = 0;
};

}  // namespace tessory
