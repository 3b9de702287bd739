// Gathers glyph pictures (coverage bytes) and lays them out on one page image
// to make an ImageFont.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ImageFont.h"

namespace platform {

class FontBuilder {
 public:
  struct GlyphPicture {
    uint32_t codePoint = 0;
    int advance = 0;
    int x = 0, y = 0;            // from the pen, y down from the line top
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;  // w * h coverage bytes, row by row
  };

  // The page is at most kMaxPageSide pixels on a side (64 MiB): glyphs that
  // do not fit make build answer null.
  static constexpr int kMaxPageSide = 4096;

  void add(GlyphPicture glyph) { glyphs_.push_back(std::move(glyph)); }
  std::shared_ptr<ImageFont> build(int height, int ascent, int pixelSize, int pageFlags);
  // Lays the glyphs out on the page of a font whose metrics are set; false
  // (the font left without glyphs) when they do not fit.
  bool fill(const ImageFont& font, int pageFlags);

 private:
  std::vector<GlyphPicture> glyphs_;
};

}  // namespace platform
