/*
 * Packs gathered glyph coverage onto one square page image for an ImageFont. The page side is
 * chosen from the glyphs' total area, glyphs are placed on shelves tallest first, and each is
 * copied in as white with its coverage as alpha. Every fill empties the builder's glyph list,
 * whether the glyphs fit or not.
 */
#include "platform/font/FontBuilder.h"

#include <algorithm>
#include <numeric>

namespace platform {

std::shared_ptr<ImageFont> FontBuilder::build(int height, int ascent, int pixelSize,
                                              int pageFlags) {
  auto font = std::make_shared<ImageFont>();
  font->height_ = height;
  font->ascent_ = ascent;
  font->pixelSize_ = pixelSize;
  if (!fill(*font, pageFlags)) return nullptr;
  return font;
}

bool FontBuilder::fill(const ImageFont& font, int pageFlags) {
  // One transparent pixel between neighbours keeps filtered sampling from
  // bleeding one glyph into the next.
  constexpr int kGap = 1;
  int64_t area = 0;
  int widest = 0;
  for (const GlyphPicture& g : glyphs_) {
    area += int64_t(g.w + kGap) * (g.h + kGap);
    widest = std::max(widest, g.w);
  }
  // Doubles from 64 until the square holds a quarter more than the glyph area and the widest
  // glyph: 95 cells of 8 x 13 need 95 x 9 x 14 = 11970, times 5/4 is 14962, so 128.
  int pageW = 64;
  while ((int64_t(pageW) * pageW < area * 5 / 4 || pageW < widest + 2 * kGap) &&
         pageW < kMaxPageSide) {
    pageW *= 2;
  }

  // Shelves, tallest glyphs first.
  std::vector<size_t> order(glyphs_.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Stable, so glyphs of equal height keep the order they were added in.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return glyphs_[a].h > glyphs_[b].h; });
  // Indexed like glyphs_, so the font's glyphs and map_ follow the order of adding, not of
  // packing.
  std::vector<Glyph> placed(glyphs_.size());
  int penX = kGap, penY = kGap, shelf = 0;
  for (size_t i : order) {
    const GlyphPicture& g = glyphs_[i];
    Glyph& out = placed[i];
    out.advance = g.advance;
    out.x = g.x;
    out.y = g.y;
    if (g.w <= 0 || g.h <= 0) continue;  // no picture: nothing on the page
    if (penX + g.w + kGap > pageW) {
      penX = kGap;
      penY += shelf + kGap;
      shelf = 0;
    }
    out.w = g.w;
    out.h = g.h;
    out.pageX = penX;
    out.pageY = penY;
    penX += g.w + kGap;
    shelf = std::max(shelf, g.h);
  }
  const int pageH = std::max(penY + shelf + kGap, 1);
  font.glyphs_.clear();
  font.map_.clear();
  if (pageH > kMaxPageSide || widest + 2 * kGap > pageW) {
    glyphs_.clear();
    font.page_ = Image::create(1, 1, 1, pageFlags);
    return false;
  }

  font.page_ = Image::create(pageW, pageH, 1, pageFlags);
  Pixmap& page = font.page_->lock(0);
  page.fill(argb(0, 255, 255, 255));
  for (size_t i = 0; i < glyphs_.size(); ++i) {
    const GlyphPicture& g = glyphs_[i];
    const Glyph& at = placed[i];
    for (int y = 0; y < at.h; ++y) {
      uint32_t* row = page.row(at.pageY + y) + at.pageX;
      for (int x = 0; x < at.w; ++x) row[x] = argb(g.alpha[size_t(y * g.w + x)], 255, 255, 255);
    }
    // A repeated code point maps to its last glyph; earlier ones stay in glyphs_ with nothing
    // pointing at them.
    font.map_[g.codePoint] = int(font.glyphs_.size());
    font.glyphs_.push_back(at);
  }
  glyphs_.clear();
  return true;
}

}  // namespace platform
