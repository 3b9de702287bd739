// The fonts: Carlito as the archive's "calibri.ttf", and the bitmap fonts
// font20 and font25 (a BMFont text description plus one page of white
// glyphs), rendered from Carlito Bold.
#include <cstdio>

#include "Canvas.h"
#include "Tool.h"
#include "platform/Files.h"

namespace datatool {

namespace {

// Copies each glyph the bold font has for codes 32 to 126 and 160 to 255 from the font's first
// page onto the output page, shelf-packed left to right, and writes a BMFont text file with one
// line per placed glyph; it fails when the glyphs overflow the page.
void bitmapFont(Output& out, const Sources& src, int size) {
  std::string stem = "data/resources/font" + std::to_string(size);
  auto f = font(src.fontBold, size);
  const platform::Pixmap& glyphs = f->page().pixels(0);
  platform::Pixmap page = out.canvasFor(stem + ".png");

  std::vector<uint32_t> codes;
  for (uint32_t c = 32; c <= 126; ++c) codes.push_back(c);
  for (uint32_t c = 160; c <= 255; ++c) codes.push_back(c);

  // Shelf packing, two pixels apart so filtering never bleeds.
  const int gap = 2;
  int x = gap, y = gap, shelf = 0;
  std::string lines;
  int count = 0;
  char line[256];
  for (uint32_t code : codes) {
    int index = f->charToGlyph(code);
    // Codes with no glyph are skipped and left out of the count.
    if (index < 0) continue;
    const platform::Glyph& g = f->glyph(index);
    int w = g.w, h = g.h;
    // Wraps to a new shelf when the glyph plus its gap would pass the right edge: with a tallest
    // glyph of 30 on a shelf at y 2, the next shelf starts at y 34.
    if (x + w + gap > page.width()) {
      x = gap;
      y += shelf + gap;
      shelf = 0;
    }
    if (y + h + gap > page.height()) fail(stem + ": the glyphs do not fit the page");
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        int a = platform::argbA(glyphs.read(g.pageX + i, g.pageY + j));
        // Only covered pixels are written, as white with the glyph's alpha; the rest keep what
        // canvasFor gave.
        if (a > 0) page.write(x + i, y + j, platform::argb(a, 255, 255, 255));
      }
    }
    // A zero-width glyph gets x, y and xoffset 0, and a zero-height one yoffset 0, but each keeps
    // its advance, so a space still moves the pen.
    std::snprintf(line, sizeof line,
                  "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d "
                  "xadvance=%d page=0 chnl=15\n",
                  code, w > 0 ? x : 0, w > 0 ? y : 0, w, h, w > 0 ? g.x : 0,
                  h > 0 ? g.y : 0, g.advance);
    lines += line;
    ++count;
    x += w + gap;
    shelf = std::max(shelf, h);
  }

  std::string fnt;
  // The spacing repeats the packing gap; lineHeight and base come from the font's height and
  // ascent.
  std::snprintf(line, sizeof line,
                "info face=\"Carlito Bold\" size=%d bold=1 italic=0 charset=\"\" unicode=0 "
                "stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=%d,%d\n",
                size, gap, gap);
  fnt += line;
  std::snprintf(line, sizeof line,
                "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n",
                f->height(), f->ascent(), page.width(), page.height());
  fnt += line;
  fnt += "page id=0 file=\"font" + std::to_string(size) + ".png\"\n";
  fnt += "chars count=" + std::to_string(count) + "\n";
  fnt += lines;
  fnt += "kernings count=0\n";
  out.writePicture(stem + ".png", page);
  out.writeText(stem + ".fnt", fnt);
}

}  // namespace

// The regular font is copied byte for byte; the bold one feeds both bitmap sizes.
void makeFonts(Output& out, const Sources& src) {
  auto bytes = platform::readFile(src.fontRegular);
  if (!bytes) fail("cannot read " + src.fontRegular);
  out.writeBytes("pak/calibri.ttf", *bytes);
  bitmapFont(out, src, 20);
  bitmapFont(out, src, 25);
}

}  // namespace datatool
