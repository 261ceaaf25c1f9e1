#include "platform/image/bitmap.h"

#include <algorithm>
#include <climits>

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/detail/owned.h"

namespace tessory::platform {
namespace {

// With libpng, as it decodes row by row: stb needs three times the picture's memory.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const Owned<png_image, png_image_free> release(&image);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (std::max(image.width, image.height) > Bitmap::kLongestSide) return std::nullopt;

  image.format = PNG_FORMAT_RGBA;
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
    return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
  if (bytes.size() > INT_MAX) return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const auto size = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
  if (std::max(width, height) > Bitmap::kLongestSide) return std::nullopt;

  const Owned<stbi_uc, stbi_image_free> decoded(
      stbi_load_from_memory(data, size, &width, &height, &channels, Bitmap::kChannels));
  if (!decoded) return std::nullopt;
  Bitmap bitmap(width, height);
  std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.data());
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(Offset(0, height)) {}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
  const auto bytes = ReadFile(path);
  return bytes ? Decode(*bytes) : std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  // Pictures are also downloaded, so the decoders' rarer formats stay out of reach.
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  return bytes.starts_with("\xff\xd8") ? DecodeJpeg(bytes) : std::nullopt;
}

std::string Bitmap::EncodePng() const {
  std::string png;
  const auto append = [](void* out, void* bytes, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
  };
  if (!pixels.empty()) {
    stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), 0);
  }
  return png;
}

FileResult Bitmap::SavePng(const std::string& path) const {
  const std::string png = EncodePng();
  if (png.empty()) return {"Cannot write " + path + ": the picture is empty"};
  return WriteFile(path, png);
}

void Bitmap::FlipVertically() {
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(At(0, y), At(0, y + 1), At(0, height - 1 - y));
  }
}

}  // namespace tessory::platform
