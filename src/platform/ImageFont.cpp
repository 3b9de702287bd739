#include "platform/ImageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/Files.h"
#include "platform/detail/Utf8Next.h"
#include "platform/font/BuiltInGlyphs.h"
#include "platform/font/FontBuilder.h"

namespace platform {

namespace {

// The characters a TrueType font renders: Latin-1 and Latin Extended-A, and
// the typographic marks that text in those languages uses.
struct CodeRange {
  uint32_t first, last;
};
constexpr CodeRange kTrueTypeRanges[] = {
    {0x20, 0x7E},     {0xA0, 0x17F},    {0x2013, 0x2014}, {0x2018, 0x201A},
    {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2026, 0x2026}, {0x2030, 0x2030},
    {0x2039, 0x203A}, {0x20AC, 0x20AC}, {0x2122, 0x2122},
};

int ceil26_6(FT_Pos v) { return int((v + 63) >> 6); }

// The largest glyph picture (and line height) a font may have at a pixel
// size: a few ems, far more than any real glyph needs. A font beyond it (a
// tampered header can scale every outline a hundredfold) is refused before
// its glyphs are rendered into gigabytes.
int maxGlyphSide(int pixelSize) { return 4 * pixelSize + 16; }

// Coverage bytes of a rendered glyph bitmap; false for kinds it cannot read.
bool coverage(const FT_Bitmap& bitmap, std::vector<uint8_t>& out) {
  const int w = int(bitmap.width), h = int(bitmap.rows);
  out.assign(size_t(w) * size_t(h), 0);
  for (int y = 0; y < h; ++y) {
    // The pitch is negative for bitmaps stored bottom row first.
    const uint8_t* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
    uint8_t* dst = out.data() + size_t(y) * size_t(w);
    for (int x = 0; x < w; ++x) {
      switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_GRAY:
          dst[x] = bitmap.num_grays == 256
                       ? row[x]
                       : uint8_t(row[x] * 255 / std::max(bitmap.num_grays - 1, 1));
          break;
        case FT_PIXEL_MODE_MONO:
          dst[x] = ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
          break;
        case FT_PIXEL_MODE_BGRA:
          dst[x] = row[x * 4 + 3];
          break;
        default:
          return false;
      }
    }
  }
  return true;
}

struct FreeTypeLibrary {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~FreeTypeLibrary() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

}  // namespace

std::shared_ptr<ImageFont> ImageFont::loadTrueType(std::span<const uint8_t> bytes,
                                                   int pixelSize) {
  if (bytes.empty() || pixelSize <= 0) return nullptr;
  // FreeType reads the bytes for as long as the face is open.
  const std::vector<uint8_t> copy(bytes.begin(), bytes.end());
  FreeTypeLibrary ft;
  if (FT_Init_FreeType(&ft.library) != 0) return nullptr;
  if (FT_New_Memory_Face(ft.library, copy.data(), FT_Long(copy.size()), 0, &ft.face) != 0) {
    return nullptr;
  }
  if (FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(pixelSize)) != 0) return nullptr;

  const FT_Size_Metrics& metrics = ft.face->size->metrics;
  const int ascent = ceil26_6(metrics.ascender);
  const int height = std::max(ceil26_6(metrics.height), 1);
  const int maxSide = maxGlyphSide(pixelSize);
  if (height > maxSide || std::abs(ascent) > maxSide) return nullptr;

  FontBuilder builder;
  for (const CodeRange& range : kTrueTypeRanges) {
    for (uint32_t cp = range.first; cp <= range.last; ++cp) {
      const FT_UInt index = FT_Get_Char_Index(ft.face, cp);
      if (index == 0) continue;  // the font lacks it
      if (FT_Load_Glyph(ft.face, index, FT_LOAD_DEFAULT) != 0) continue;
      const FT_GlyphSlot slot = ft.face->glyph;
      // Measured before it is rendered: one glyph too large refuses the font.
      if (ceil26_6(slot->metrics.width) > maxSide || ceil26_6(slot->metrics.height) > maxSide)
        return nullptr;
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
      if (int(slot->bitmap.width) > maxSide || int(slot->bitmap.rows) > maxSide) return nullptr;
      FontBuilder::GlyphPicture g;
      g.codePoint = cp;
      g.advance = int((slot->advance.x + 32) >> 6);
      if (coverage(slot->bitmap, g.alpha)) {
        g.w = int(slot->bitmap.width);
        g.h = int(slot->bitmap.rows);
        g.x = slot->bitmap_left;
        g.y = ascent - slot->bitmap_top;
      } else {
        g.alpha.clear();
      }
      builder.add(std::move(g));
    }
  }
  return builder.build(height, ascent, pixelSize, kFilteredImage);
}

std::shared_ptr<ImageFont> ImageFont::loadTrueTypeFile(const std::string& path,
                                                       int pixelSize) {
  auto bytes = readFile(path);
  return bytes ? loadTrueType(*bytes, pixelSize) : nullptr;
}

std::shared_ptr<ImageFont> ImageFont::builtIn() {
  static const std::shared_ptr<ImageFont> font = [] {
    using namespace detail;
    FontBuilder builder;
    for (int i = 0; i < kBuiltInGlyphCount; ++i) {
      FontBuilder::GlyphPicture g;
      g.codePoint = builtInCodePoint(i);
      g.advance = kBuiltInCellWidth;
      const uint8_t* rows = kBuiltInGlyphs[i];
      if (std::any_of(rows, rows + kBuiltInCellHeight, [](uint8_t r) { return r != 0; })) {
        g.w = kBuiltInCellWidth;
        g.h = kBuiltInCellHeight;
        g.alpha.resize(size_t(g.w * g.h));
        for (int y = 0; y < g.h; ++y) {
          for (int x = 0; x < g.w; ++x) {
            g.alpha[size_t(y * g.w + x)] = ((rows[y] >> (7 - x)) & 1) ? 255 : 0;
          }
        }
      }
      builder.add(std::move(g));
    }
    // A bitmap font: drawn unfiltered so that its pixels stay crisp.
    return builder.build(kBuiltInCellHeight, kBuiltInAscent, kBuiltInCellHeight, 0);
  }();
  return font;
}

int ImageFont::charToGlyph(uint32_t codePoint) const {
  const auto found = map_.find(codePoint);
  return found == map_.end() ? -1 : found->second;
}

float ImageFont::textWidth(const std::string& utf8) const {
  int width = 0;
  for (size_t i = 0; i < utf8.size();) {
    const int index = charToGlyph(detail::utf8Next(utf8, i));
    if (index >= 0) width += glyphs_[size_t(index)].advance;
  }
  return float(width);
}

}  // namespace platform
