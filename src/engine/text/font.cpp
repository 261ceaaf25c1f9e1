/*
 * Opens one mapped font file in two libraries: stb_truetype answers the questions about glyph
 * numbers and measures, FreeType turns outlines into bitmaps. Font's constructor opens both or
 * throws, so the other methods can count on them. Rasterize changes the size, glyph slot and
 * stroker that all its calls share, so calls must not overlap.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <stb/stb_truetype.h>

#include "platform/fatal_error.h"
#include "platform/storage/files.h"
#include "platform/storage/mapped_file.h"

namespace tessory {
namespace {

constexpr std::string_view kFontFile = "fonts/MPLUS1-Black.otf";
// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

Coverage ToCoverage(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  Coverage shape{glyph.left, glyph.top, static_cast<int>(bitmap.width),
                 static_cast<int>(bitmap.rows)};
  shape.pixels.resize(size_t{bitmap.width} * bitmap.rows);
  for (int row = 0; row < shape.height; ++row) {
    // Copied row by row, because FreeType's rows may be padded: `pitch` is the distance between
    // them, not the width.
    std::copy_n(bitmap.buffer + row * bitmap.pitch, shape.width,
                shape.pixels.begin() + row * shape.width);
  }
  return shape;
}

// The loaded glyph's inside or, with a stroker, the band along its edge.
Coverage Render(FT_GlyphSlot slot, FT_Stroker stroker) {
  FT_Glyph glyph = nullptr;
  // Works on a copy of the slot's glyph, so Rasterize can render twice after loading once.
  if (FT_Get_Glyph(slot, &glyph) != 0) return {};
  const bool rendered = (!stroker || FT_Glyph_Stroke(&glyph, stroker, true) == 0) &&
                        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  Coverage shape = rendered ? ToCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Coverage{};
  // Stroking and rendering replace the glyph when they succeed, so this frees whichever one is
  // left.
  FT_Done_Glyph(glyph);
  return shape;
}

}  // namespace

// FreeType draws the glyphs, but does not read this font's kind of kerning; stb_truetype measures.
struct Font::Faces {
  explicit Faces(const std::string& path) : file(path) {}
  ~Faces() {
    // The stroker goes before the library it came from, and the library takes its face along. The
    // mapped file, being a member, is released only after this body, as the face still reads from
    // it.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  bool Open() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.Bytes().data());
    // The order matters: the face and the stroker are made from the library, and the first failure
    // ends the chain.
    return FT_Init_FreeType(&library) == 0 &&
           FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file.Bytes().size()), 0,
                              &face) == 0 &&
           FT_Stroker_New(library, &stroker) == 0 && stbtt_InitFont(&metrics, bytes, 0) != 0;
  }

  // Mapped rather than read: the font is large, and a text needs few of its glyphs.
  platform::MappedFile file;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  stbtt_fontinfo metrics{};
};

Font::Font() {
  const std::string path = platform::AssetPath(kFontFile);
  faces_ = std::make_unique<Faces>(path);
  if (!faces_->Open()) throw FatalError("The font " + path + " is damaged");

  // The scale for an em of one pixel turns font units into ems. With 1000 units to the em, a top
  // of 700 would give a cap height of 0.7.
  emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(&faces_->metrics, 1);
  int top = 0;
  stbtt_GetCodepointBox(&faces_->metrics, 'H', nullptr, nullptr, nullptr, &top);
  capHeight_ = top * emsPerUnit_;
}

Font::~Font() = default;

GlyphId Font::Find(char32_t code) const {
  const GlyphId glyph = stbtt_FindGlyphIndex(&faces_->metrics, static_cast<int>(code));
  // Glyph 0 is how a font says that it has no such character.
  return glyph != 0 ? glyph : stbtt_FindGlyphIndex(&faces_->metrics, '?');
}

float Font::Advance(GlyphId glyph) const {
  int advance = 0;
  stbtt_GetGlyphHMetrics(&faces_->metrics, glyph, &advance, nullptr);
  return advance * emsPerUnit_;
}

float Font::Kerning(GlyphId left, GlyphId right) const {
  return stbtt_GetGlyphKernAdvance(&faces_->metrics, left, right) * emsPerUnit_;
}

Coverage Font::Rasterize(GlyphId glyph, int pixelsPerEm, float outlinePixels) {
  FT_Face face = faces_->face;
  // Hinting would make the letters change shape as a text grows.
  if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  Coverage inside = Render(face->glyph, nullptr);
  if (outlinePixels <= 0) return inside;

  // An outline of 2.5 pixels becomes a radius of 160.
  FT_Stroker_Set(faces_->stroker, static_cast<FT_Fixed>(outlinePixels * kSubpixels),
                 FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  Coverage grown = Render(face->glyph, faces_->stroker);
  // The stroked band is hollow in wide strokes, so the plain shape fills it. The band reaches
  // beyond the edge on all sides, which gives Merge the bounds it needs.
  grown.Merge(inside);
  return grown;
}

}  // namespace tessory
