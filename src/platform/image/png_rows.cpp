#include "platform/image/png_rows.h"

#include <cstring>

#include <png.h>

#include "platform/image/bitmap.h"

namespace tessory::platform {
namespace {

// libpng reports a fault by jumping back to the last setjmp, so every call into it sets one, in a
// function whose locals need no destructor.
[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

struct PngRows::Reader {
  explicit Reader(std::string_view bytes) : bytes(bytes) {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Fail, Ignore);
    if (png) info = png_create_info_struct(png);
  }
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

  static void Feed(png_structp png, png_bytep out, size_t length) {
    Reader& reader = *static_cast<Reader*>(png_get_io_ptr(png));
    if (length > reader.bytes.size()) png_error(png, "truncated");
    std::memcpy(out, reader.bytes.data(), length);
    reader.bytes.remove_prefix(length);
  }

  // Asks for 8-bit RGBA whatever the file holds.
  bool Begin() {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, this, Feed);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    if (width > Bitmap::kLongestSide || height > Bitmap::kLongestSide) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == width * Bitmap::kChannels;
  }

  bool Read(uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
  }

  std::string_view bytes;
  png_structp png = nullptr;
  png_infop info = nullptr;
};

PngRows::PngRows(std::unique_ptr<Reader> reader)
    : reader_(std::move(reader)),
      width_(static_cast<int>(png_get_image_width(reader_->png, reader_->info))),
      height_(static_cast<int>(png_get_image_height(reader_->png, reader_->info))) {}

PngRows::~PngRows() = default;

std::unique_ptr<PngRows> PngRows::Open(std::string_view bytes) {
  if (!bytes.starts_with("\x89PNG")) return nullptr;
  auto reader = std::make_unique<Reader>(bytes);
  if (!reader->info || !reader->Begin()) return nullptr;
  return std::unique_ptr<PngRows>(new PngRows(std::move(reader)));
}

bool PngRows::Read(std::span<uint8_t> row) {
  return row.size() == static_cast<size_t>(width_) * Bitmap::kChannels && reader_->Read(row.data());
}

}  // namespace tessory::platform
