#pragma once

#include <cstdint>
#include <span>

#include "engine/math/math.h"
#include "platform/image/bitmap.h"

// Work on RGBA pixels in memory.
namespace tessory {

// Returns whether all were opaque.
bool Premultiply(std::span<uint8_t> rgba);
void Unpremultiply(std::span<uint8_t> rgba);
// Leaves a picture of half the width and height, rounded down, at the start of `rgba`.
void HalveInPlace(std::span<uint8_t> rgba, int width, int height);

// A rectangle round the middle of `area` that stays opaque when filtered; it may be empty.
Rect OpaqueCore(const platform::Bitmap& picture, const Rect& area);
bool IsPlainWhite(const platform::Bitmap& picture, const Rect& area);

}  // namespace tessory
