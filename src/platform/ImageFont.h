// Image fonts: glyphs rendered into one page picture, from a TrueType font
// (FreeType) at a pixel size, or the small built-in font.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Image.h"

namespace platform {

struct Glyph {
  int advance = 0;        // pen advance in pixels
  int x = 0, y = 0;       // offset of the glyph picture from the pen, y down
                          // from the top of the line
  int w = 0, h = 0;       // glyph picture size
  int pageX = 0, pageY = 0;  // where it lies on the page
};

class ImageFont {
 public:
  // A TrueType or OpenType font from memory (the bytes are copied, once for
  // every size made from the same bytes) at a pixel size; null when
  // FreeType cannot open it. The glyphs are rendered together when the font
  // is first asked for one (not at load, so that fonts made at start-up
  // cost little until they are drawn): code points 32..126 and 160..383
  // (Latin-1 and Latin Extended-A) and the common typographic marks
  // (dashes, curly quotes, bullet, ellipsis, per mille, angle quotes, euro,
  // trade mark), as far as the font has them. The page is filtered. A font
  // is used from one thread.
  static std::shared_ptr<ImageFont> loadTrueType(std::span<const uint8_t> bytes,
                                                 int pixelSize);
  static std::shared_ptr<ImageFont> loadTrueTypeFile(const std::string& path,
                                                     int pixelSize);
  // The small built-in font, always available: 8 x 13 cells (ascent 11) for
  // code points 32..126 and 160..255, unfiltered.
  static std::shared_ptr<ImageFont> builtIn();

  int height() const { return height_; }   // line height in pixels
  int ascent() const { return ascent_; }
  int pixelSize() const { return pixelSize_; }

  // Glyph index of a code point; -1 when the font has none.
  int charToGlyph(uint32_t codePoint) const;
  int countGlyphs() const {
    renderGlyphs();
    return int(glyphs_.size());
  }
  const Glyph& glyph(int index) const {
    renderGlyphs();
    return glyphs_.at(size_t(index));
  }
  // The page every glyph is drawn from (white, coverage in alpha).
  const Image& page() const {
    renderGlyphs();
    return *page_;
  }

  // Sum of the advances of the text's characters. Characters the font lacks
  // are skipped (no picture, no advance), as text drawing skips them.
  float textWidth(const std::string& utf8) const;

  ImageFont() = default;

 protected:
  friend class FontBuilder;
  // What a TrueType font still needs to render its glyphs.
  struct Unrendered;
  void renderGlyphs() const {
    if (unrendered_) renderNow();
  }
  void renderNow() const;

  int height_ = 0;
  int ascent_ = 0;
  int pixelSize_ = 0;
  mutable std::shared_ptr<Unrendered> unrendered_;
  mutable std::vector<Glyph> glyphs_;
  mutable std::unordered_map<uint32_t, int> map_;
  mutable std::shared_ptr<Image> page_;
};

}  // namespace platform
