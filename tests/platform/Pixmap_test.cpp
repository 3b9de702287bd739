// Pixmaps: ARGB ints, conversions to and from byte layouts, windows.
#include <gtest/gtest.h>

#include "platform/Pixmap.h"

using namespace platform;

namespace {

// The six pixels cover opaque, half, fully transparent and nearly transparent alpha, in a 3 × 2
// shape whose rows differ in length from its columns.
Pixmap sample() {
  Pixmap p(3, 2);
  p.write(0, 0, argb(255, 1, 2, 3));
  p.write(1, 0, argb(128, 250, 95, 225));
  p.write(2, 0, argb(0, 9, 8, 7));
  p.write(0, 1, argb(10, 20, 30, 40));
  p.write(1, 1, argb(255, 255, 255, 255));
  p.write(2, 1, argb(1, 0, 0, 0));
  return p;
}

TEST(PixmapTest, ArgbPacksAlphaRedGreenBlue) {
  // Alpha is the top byte, then red, green and blue down to the lowest byte.
  EXPECT_EQ(argb(255, 255, 255, 255), 0xFFFFFFFFu);
  EXPECT_EQ(argb(0x12, 0x34, 0x56, 0x78), 0x12345678u);
  EXPECT_EQ(argbA(0x12345678u), 0x12);
  EXPECT_EQ(argbR(0x12345678u), 0x34);
  EXPECT_EQ(argbG(0x12345678u), 0x56);
  EXPECT_EQ(argbB(0x12345678u), 0x78);
}

struct FormatCase {
  const char* name;
  PixelFormat format;
  int bytesPerPixel;
  bool keepsAlpha;
  // For the three-byte formats only the first three entries are compared; the fourth is unused.
  std::array<uint8_t, 4> firstPixel;  // bytes of argb(255, 1, 2, 3)
};

class PixmapFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(PixmapFormatTest, RoundTripsThroughBytes) {
  const FormatCase& c = GetParam();
  const Pixmap p = sample();
  const std::vector<uint8_t> bytes = p.toBytes(c.format);
  // The byte count is width × height × bytes per pixel: 3 × 2 × 4 = 24 for four-byte formats and
  // 18 for three-byte ones.
  ASSERT_EQ(bytes.size(), size_t(3 * 2 * c.bytesPerPixel));
  for (int i = 0; i < c.bytesPerPixel; ++i) EXPECT_EQ(bytes[size_t(i)], c.firstPixel[size_t(i)]);
  const Pixmap back = Pixmap::fromBytes(bytes, 3, 2, c.format);
  ASSERT_EQ(back.width(), 3);
  ASSERT_EQ(back.height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Formats without an alpha byte come back opaque, so the expected value gets a full alpha.
      const uint32_t want = c.keepsAlpha ? p.read(x, y) : (p.read(x, y) | 0xFF000000u);
      EXPECT_EQ(back.read(x, y), want) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pixmap, PixmapFormatTest,
    ::testing::Values(FormatCase{"RGBA8", PixelFormat::RGBA8, 4, true, {1, 2, 3, 255}},
                      FormatCase{"BGRA8", PixelFormat::BGRA8, 4, true, {3, 2, 1, 255}},
                      FormatCase{"RGB8", PixelFormat::RGB8, 3, false, {1, 2, 3, 0}},
                      FormatCase{"BGR8", PixelFormat::BGR8, 3, false, {3, 2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PixmapTest, FromBytesHonoursThePitch) {
  // Two RGB pixels a row, rows padded to 8 bytes.
  const uint8_t bytes[] = {1, 2, 3, 4, 5, 6, 99, 99,   //
                           7, 8, 9, 10, 11, 12, 99, 99};
  const Pixmap p = Pixmap::fromBytes(bytes, 2, 2, PixelFormat::RGB8, 8);
  EXPECT_EQ(p.read(1, 0), argb(255, 4, 5, 6));
  EXPECT_EQ(p.read(0, 1), argb(255, 7, 8, 9));
  EXPECT_EQ(p.pitch(), 8);  // the pixmap's own rows: 4 bytes a pixel
  // The last row needs no padding; one byte fewer is refused.
  EXPECT_FALSE(Pixmap::fromBytes(std::span(bytes, 14), 2, 2, PixelFormat::RGB8, 8).empty());
  EXPECT_TRUE(Pixmap::fromBytes(std::span(bytes, 13), 2, 2, PixelFormat::RGB8, 8).empty());
  EXPECT_TRUE(Pixmap::fromBytes(bytes, 2, 2, PixelFormat::RGB8, 4).empty());  // pitch < row
}

TEST(PixmapTest, A8BecomesWhiteCoverage) {
  const uint8_t bytes[] = {0, 128};
  // Each A8 byte becomes the alpha of a white pixel, and converting back to A8 keeps only that
  // alpha.
  const Pixmap p = Pixmap::fromBytes(bytes, 2, 1, PixelFormat::A8);
  EXPECT_EQ(p.read(1, 0), argb(128, 255, 255, 255));
  EXPECT_EQ(p.toBytes(PixelFormat::A8), std::vector<uint8_t>({0, 128}));
}

TEST(PixmapTest, ReadsAndWritesOutsideAreHarmless) {
  // Every pixel starts as 7; writes outside the bounds are ignored and reads outside give 0.
  Pixmap p(2, 2, 7);
  p.write(-1, 0, 1);
  p.write(2, 0, 1);
  p.write(0, 2, 1);
  EXPECT_EQ(p.read(-1, 0), 0u);
  EXPECT_EQ(p.read(0, 2), 0u);
  for (uint32_t v : p.pixels()) EXPECT_EQ(v, 7u);
  // A negative width gives an empty pixmap holding no pixels at all.
  EXPECT_TRUE(Pixmap(-3, 4).empty());
  EXPECT_EQ(Pixmap(-3, 4).pixels().size(), 0u);
}

TEST(PixmapTest, WindowPasteAndMirrorClip) {
  const Pixmap p = sample();
  // The window's origin is at (1, -1), so window (x, y) reads source (x + 1, y − 1), and any part
  // outside the source reads as 0.
  const Pixmap w = p.window(1, -1, 3, 3);  // reaches past the top and the right
  EXPECT_EQ(w.read(0, 0), 0u);
  EXPECT_EQ(w.read(0, 1), p.read(1, 0));
  EXPECT_EQ(w.read(1, 2), p.read(2, 1));
  EXPECT_EQ(w.read(2, 1), 0u);

  Pixmap target(2, 2, 5);
  // Pasting at -1 clips the source's first column, so target (0, 0) receives source (1, 0).
  target.paste(p, -1, 0);
  EXPECT_EQ(target.read(0, 0), p.read(1, 0));
  EXPECT_EQ(target.read(1, 1), p.read(2, 1));
  target.paste(p, 5, 5);  // wholly outside: nothing
  EXPECT_EQ(target.read(0, 0), p.read(1, 0));

  // The first flag flips left to right and the second top to bottom, as the three reads of (0, 0)
  // show.
  const Pixmap h = p.mirrored(true, false), v = p.mirrored(false, true), both = p.mirrored(true, true);
  EXPECT_EQ(h.read(0, 0), p.read(2, 0));
  EXPECT_EQ(v.read(0, 0), p.read(0, 1));
  EXPECT_EQ(both.read(0, 0), p.read(2, 1));
}

}  // namespace
