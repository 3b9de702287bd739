// Image fonts: the built-in font and TrueType fonts rendered by FreeType.
#include <algorithm>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/ImageFont.h"
#include "support/Bounded.h"

using namespace platform;

namespace {

// Tests that need this font skip themselves, or stop early, when reading the file yields no bytes.
const char* kCarlito = "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf";

// An unopened stream reads as immediately at its end, so a missing or unreadable file gives an
// empty vector rather than an error.
std::vector<uint8_t> readAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Glyph rectangles lie on the page, apart, and hold some coverage.
void expectSoundPage(const ImageFont& font) {
  // Only page 0 is examined, so every glyph with a rectangle is expected to be placed on the first
  // page.
  const Pixmap& page = font.page().pixels(0);
  for (int i = 0; i < font.countGlyphs(); ++i) {
    const Glyph& a = font.glyph(i);
    // Zero-width glyphs, such as the space, own no rectangle on the page and are left out of both
    // the bounds and the overlap checks.
    if (a.w == 0) continue;
    ASSERT_GE(a.pageX, 0);
    ASSERT_LE(a.pageX + a.w, page.width());
    ASSERT_LE(a.pageY + a.h, page.height());
    // Starting j at i + 1 compares each pair once; the check is quadratic in the number of glyphs.
    for (int j = i + 1; j < font.countGlyphs(); ++j) {
      const Glyph& b = font.glyph(j);
      if (b.w == 0) continue;
      // Two rectangles are apart when one lies wholly left of, right of, above or below the other;
      // touching edges count as apart, e.g. a at x 0 with w 8 and b at x 8 gives 0 + 8 <= 8.
      const bool apart = a.pageX + a.w <= b.pageX || b.pageX + b.w <= a.pageX ||
                         a.pageY + a.h <= b.pageY || b.pageY + b.h <= a.pageY;
      ASSERT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
    }
  }
}

// Sums the alpha over the glyph's rectangle on page 0 while checking that every pixel's colour is
// white; callers pass only code points the font maps.
int coverageOf(const ImageFont& font, uint32_t codePoint) {
  const Glyph& g = font.glyph(font.charToGlyph(codePoint));
  const Pixmap& page = font.page().pixels(0);
  int sum = 0;
  for (int y = 0; y < g.h; ++y) {
    for (int x = 0; x < g.w; ++x) {
      const uint32_t p = page.read(g.pageX + x, g.pageY + y);
      EXPECT_EQ(p & 0xFFFFFFu, 0xFFFFFFu);  // white; coverage in alpha
      sum += argbA(p);
    }
  }
  return sum;
}

TEST(ImageFontTest, BuiltInFontIsFixedWidth) {
  // Comparing two calls' pointers checks that builtIn hands out one shared instance.
  auto font = ImageFont::builtIn();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font, ImageFont::builtIn());
  EXPECT_EQ(font->height(), 13);
  EXPECT_EQ(font->ascent(), 11);
  // Thirteen characters at an advance of 8 pixels each give 104.
  EXPECT_FLOAT_EQ(font->textWidth("Hello, world!"), 13 * 8);
  EXPECT_FLOAT_EQ(font->textWidth(""), 0);
  // "café" is five bytes but four code points, so 4 × 8 = 32 shows the text is decoded as UTF-8.
  EXPECT_FLOAT_EQ(font->textWidth("caf\xC3\xA9"), 32);       // é is in the font
  // Only 'a' and 'b' are measured, 2 × 8 = 16; the unmapped character adds nothing.
  EXPECT_FLOAT_EQ(font->textWidth("a\xE2\x82\xAC" "b"), 16);  // € is not: skipped
  EXPECT_EQ(font->charToGlyph(0x20AC), -1);
  EXPECT_EQ(font->charToGlyph(31), -1);
  // The built-in page is unfiltered, while the TrueType page below reports filtered.
  EXPECT_FALSE(font->page().filtered());
  const Glyph& space = font->glyph(font->charToGlyph(' '));
  EXPECT_EQ(space.w, 0);
  EXPECT_EQ(space.advance, 8);
  // At least ten fully opaque pixels' worth of alpha, 255 × 10.
  EXPECT_GT(coverageOf(*font, 'A'), 255 * 10);
  expectSoundPage(*font);
}

TEST(ImageFontTest, TrueTypeFontRendersGlyphs) {
  const auto bytes = readAll(kCarlito);
  if (bytes.empty()) GTEST_SKIP() << "Carlito is not installed";
  auto font = ImageFont::loadTrueType(bytes, 20);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->pixelSize(), 20);
  EXPECT_GT(font->ascent(), 10);
  EXPECT_GE(font->height(), font->ascent());
  // A loose upper bound of one and a half times the 20-pixel size.
  EXPECT_LE(font->height(), 30);
  EXPECT_TRUE(font->page().filtered());

  for (uint32_t cp : {uint32_t('A'), uint32_t('g'), 0xE9u, 0x20ACu, 0x2019u}) {
    SCOPED_TRACE(cp);
    const int index = font->charToGlyph(cp);
    ASSERT_GE(index, 0);
    const Glyph& g = font->glyph(index);
    EXPECT_GT(g.advance, 0);
    EXPECT_GT(g.w, 0);
    EXPECT_GT(coverageOf(*font, cp), 0);
  }
  // 'A' stands on the baseline; 'g' hangs below it.
  const Glyph& a = font->glyph(font->charToGlyph('A'));
  const Glyph& g = font->glyph(font->charToGlyph('g'));
  // y counts down from the top of the line, so a.y + a.h is the glyph's bottom edge; matching the
  // ascent within one pixel puts it on the baseline.
  EXPECT_GE(a.y, 0);
  EXPECT_NEAR(a.y + a.h, font->ascent(), 1);
  EXPECT_GT(g.y + g.h, font->ascent());

  // textWidth is expected to be the plain sum of advances, with no kerning between 'A' and 'V'.
  const float widthAV = float(a.advance + font->glyph(font->charToGlyph('V')).advance);
  EXPECT_FLOAT_EQ(font->textWidth("AV"), widthAV);
  EXPECT_FLOAT_EQ(font->textWidth("A\xE4\xB8\xADV"), widthAV);  // CJK: not rendered
  expectSoundPage(*font);

  // Larger sizes measure wider.
  auto big = ImageFont::loadTrueTypeFile(kCarlito, 34);
  ASSERT_NE(big, nullptr);
  EXPECT_GT(big->textWidth("Quillmark"), font->textWidth("Quillmark"));
}

TEST(ImageFontTest, BadFontsAnswerNull) {
  const std::vector<uint8_t> junk(2000, 0x5A);
  EXPECT_EQ(ImageFont::loadTrueType(junk, 16), nullptr);
  EXPECT_EQ(ImageFont::loadTrueType({}, 16), nullptr);
  EXPECT_EQ(ImageFont::loadTrueTypeFile("/nonexistent/font.ttf", 16), nullptr);
  auto bytes = readAll(kCarlito);
  if (bytes.empty()) return;
  // A pixel size of zero is refused even for a good font.
  EXPECT_EQ(ImageFont::loadTrueType(bytes, 0), nullptr);
  // A font cut short must not bring the program down, when it is loaded
  // nor when its glyphs are rendered on first use.
  bytes.resize(bytes.size() / 3);
  // Either result is accepted; measuring and fetching the page force glyphs to be rendered, and
  // the only demand is that neither crashes.
  if (auto cut = ImageFont::loadTrueType(bytes, 16)) {
    cut->textWidth("Quillmark");
    cut->page();
  }
}

TEST(ImageFontTest, GlyphsRenderedOnFirstUseComeFromTheFontsOwnCopy) {
  std::shared_ptr<ImageFont> small, big;
  {
    auto bytes = readAll(kCarlito);
    if (bytes.empty()) GTEST_SKIP() << "Carlito is not installed";
    small = ImageFont::loadTrueType(bytes, 14);
    big = ImageFont::loadTrueType(bytes, 34);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(big, nullptr);
    // Metrics come at once.
    EXPECT_EQ(big->pixelSize(), 34);
    EXPECT_GT(big->height(), small->height());
    // Zeroing and then dropping the caller's bytes means any later rendering must read from data
    // the font holds itself.
    std::fill(bytes.begin(), bytes.end(), 0);  // the caller's bytes are spoilt, then gone
  }
  // Glyphs are first rendered here, after the caller's bytes are gone.
  for (const auto& font : {small, big}) {
    const int index = font->charToGlyph('Q');
    ASSERT_GE(index, 0);
    EXPECT_GT(font->glyph(index).w, 0);
    EXPECT_GT(coverageOf(*font, 'Q'), 0);
    expectSoundPage(*font);
  }
  EXPECT_GT(big->textWidth("Quillmark"), small->textWidth("Quillmark"));
}

// A font whose head table says 16 units per em instead of 2048 scales every
// outline 128 times: refused, without rendering its glyphs into gigabytes.
TEST(ImageFontTest, AFontWithATamperedScaleIsRefusedWithinBoundedMemory) {
  auto bytes = readAll(kCarlito);
  if (bytes.empty()) GTEST_SKIP() << "Carlito is not installed";
  // Reads big-endian values; at() throws rather than reading past the end of a short file.
  auto be16 = [&](size_t at) { return unsigned(bytes.at(at) << 8 | bytes.at(at + 1)); };
  auto be32 = [&](size_t at) { return uint32_t(be16(at)) << 16 | be16(at + 2); };
  size_t head = 0;
  // The table count sits at offset 4 of the font header, and table records of 16 bytes (tag,
  // checksum, offset, length) start at offset 12, so a record's offset field is at record + 8.
  for (unsigned t = 0, tables = be16(4); t < tables; ++t) {
    const size_t record = 12 + 16 * size_t(t);
    if (std::string(bytes.begin() + long(record), bytes.begin() + long(record) + 4) == "head")
      head = be32(record + 8);
  }
  ASSERT_NE(head, 0u);
  // unitsPerEm is at offset 18 within the head table.
  ASSERT_EQ(be16(head + 18), 2048u) << "unitsPerEm";
  // Setting it to 16 makes every outline 2048 / 16 = 128 times larger.
  bytes[head + 18] = 0;
  bytes[head + 19] = 16;
  for (int size : {14, 34}) {
    // Each load runs under RunBounded, whose answer text and peak memory in KiB are then checked.
    auto run = testsupport::RunBounded(
        [&] { return ImageFont::loadTrueType(bytes, size) ? "font" : "refused"; });
    EXPECT_EQ(run.text, "refused") << size;
    EXPECT_LT(run.peakKiB, testsupport::kHostileRssLimitKiB) << size;
  }
}

}  // namespace
