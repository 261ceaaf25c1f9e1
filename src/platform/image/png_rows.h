#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tessory::platform {

// Reads a PNG a row at a time, so that a large picture need never be whole in memory.
class PngRows {
 public:
  // Nothing for what is not a PNG, or is damaged, interlaced or absurdly large. The bytes must
  // outlast it.
  static std::unique_ptr<PngRows> Open(std::string_view bytes);
  ~PngRows();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Writes the next row, as RGBA with straight alpha, to `row`: 4 bytes a pixel. False when the
  // picture turns out to be damaged.
  bool Read(std::span<uint8_t> row);

 private:
  struct Reader;

  explicit PngRows(std::unique_ptr<Reader> reader);

  std::unique_ptr<Reader> reader_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tessory::platform
