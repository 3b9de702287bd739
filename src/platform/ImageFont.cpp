#include "platform/ImageFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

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

using FontBytes = std::shared_ptr<const std::vector<uint8_t>>;

// The fonts made from the same bytes (a face at several sizes) share one
// copy of them, kept while any of those fonts has its glyphs to render.
FontBytes sharedCopy(std::span<const uint8_t> bytes) {
  static std::mutex mutex;
  static std::vector<std::weak_ptr<const std::vector<uint8_t>>> copies;
  std::lock_guard lock(mutex);
  std::erase_if(copies, [](const auto& copy) { return copy.expired(); });
  for (const auto& weak : copies) {
    FontBytes copy = weak.lock();
    if (copy && copy->size() == bytes.size() && std::equal(bytes.begin(), bytes.end(), copy->begin()))
      return copy;
  }
  auto copy = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
  copies.push_back(copy);
  return copy;
}

// A face of the bytes at the size; false when FreeType cannot give it.
bool openFace(FreeTypeLibrary& ft, const std::vector<uint8_t>& bytes, int pixelSize) {
  return FT_Init_FreeType(&ft.library) == 0 &&
         FT_New_Memory_Face(ft.library, bytes.data(), FT_Long(bytes.size()), 0, &ft.face) == 0 &&
         FT_Set_Pixel_Sizes(ft.face, 0, FT_UInt(pixelSize)) == 0;
}

}  // namespace

struct ImageFont::Unrendered {
  FontBytes bytes;  // FreeType reads them for as long as the face is open
};

std::shared_ptr<ImageFont> ImageFont::loadTrueType(std::span<const uint8_t> bytes,
                                                   int pixelSize) {
  if (bytes.empty() || pixelSize <= 0) return nullptr;
  FontBytes copy = sharedCopy(bytes);
  FreeTypeLibrary ft;
  if (!openFace(ft, *copy, pixelSize)) return nullptr;
  const FT_Size_Metrics& metrics = ft.face->size->metrics;
  const int ascent = ceil26_6(metrics.ascender);
  const int height = std::max(ceil26_6(metrics.height), 1);
  const int maxSide = maxGlyphSide(pixelSize);
  if (height > maxSide || std::abs(ascent) > maxSide) return nullptr;
  // Every glyph is measured now, unhinted (cheap next to rendering): one
  // too large refuses the font before anything is rendered.
  for (const CodeRange& range : kTrueTypeRanges) {
    for (uint32_t cp = range.first; cp <= range.last; ++cp) {
      const FT_UInt index = FT_Get_Char_Index(ft.face, cp);
      if (index == 0 || FT_Load_Glyph(ft.face, index, FT_LOAD_NO_HINTING) != 0) continue;
      const FT_Glyph_Metrics& glyph = ft.face->glyph->metrics;
      if (ceil26_6(glyph.width) > maxSide || ceil26_6(glyph.height) > maxSide) return nullptr;
    }
  }
  auto font = std::make_shared<ImageFont>();
  font->ascent_ = ascent;
  font->height_ = height;
  font->pixelSize_ = pixelSize;
  font->unrendered_ = std::make_shared<Unrendered>(Unrendered{std::move(copy)});
  return font;
}

void ImageFont::renderNow() const {
  const std::shared_ptr<Unrendered> unrendered = std::move(unrendered_);
  unrendered_.reset();
  const int maxSide = maxGlyphSide(pixelSize_);
  FontBuilder builder;
  FreeTypeLibrary ft;
  if (openFace(ft, *unrendered->bytes, pixelSize_)) {
    for (const CodeRange& range : kTrueTypeRanges) {
      for (uint32_t cp = range.first; cp <= range.last; ++cp) {
        const FT_UInt index = FT_Get_Char_Index(ft.face, cp);
        if (index == 0) continue;  // the font lacks it
        if (FT_Load_Glyph(ft.face, index, FT_LOAD_DEFAULT) != 0) continue;
        const FT_GlyphSlot slot = ft.face->glyph;
        // Measured again as hinted, before it is rendered: a glyph too large
        // is left out (the font was measured whole when it was loaded).
        if (ceil26_6(slot->metrics.width) > maxSide || ceil26_6(slot->metrics.height) > maxSide)
          continue;
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
        if (int(slot->bitmap.width) > maxSide || int(slot->bitmap.rows) > maxSide) continue;
        FontBuilder::GlyphPicture g;
        g.codePoint = cp;
        g.advance = int((slot->advance.x + 32) >> 6);
        if (coverage(slot->bitmap, g.alpha)) {
          g.w = int(slot->bitmap.width);
          g.h = int(slot->bitmap.rows);
          g.x = slot->bitmap_left;
          g.y = ascent_ - slot->bitmap_top;
        } else {
          g.alpha.clear();
        }
        builder.add(std::move(g));
      }
    }
  }
  builder.fill(*this, kFilteredImage);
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
  renderGlyphs();
  const auto found = map_.find(codePoint);
  return found == map_.end() ? -1 : found->second;
}

float ImageFont::textWidth(const std::string& utf8) const {
  renderGlyphs();
  int width = 0;
  for (size_t i = 0; i < utf8.size();) {
    const int index = charToGlyph(detail::utf8Next(utf8, i));
    if (index >= 0) width += glyphs_[size_t(index)].advance;
  }
  return float(width);
}

}  // namespace platform
