// Decoding PNG and JPEG, encoding PNG, and damaged input.
#include <csetjmp>
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/JpegEncode.h"
#include "support/Bounded.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// A PNG built by hand, so that the kinds our encoder never writes (palette,
// grey, 16-bit, tRNS) can be fed to the decoder.
struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
};

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

std::vector<uint8_t> handMadePng(int w, int h, int depth, int colorType,
                                 const std::vector<uint8_t>& scanlines,
                                 const std::vector<Chunk>& extra = {}) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  auto chunk = [&](const std::string& type, const std::vector<uint8_t>& data) {
    put32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, uint32_t(crc32(0, body.data(), uInt(body.size()))));
  };
  std::vector<uint8_t> ihdr;
  put32(ihdr, uint32_t(w));
  put32(ihdr, uint32_t(h));
  ihdr.insert(ihdr.end(), {uint8_t(depth), uint8_t(colorType), 0, 0, 0});
  chunk("IHDR", ihdr);
  for (const Chunk& c : extra) chunk(c.type, c.data);
  uLongf packedSize = compressBound(uLong(scanlines.size()));
  std::vector<uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, scanlines.data(), uLong(scanlines.size()));
  packed.resize(packedSize);
  chunk("IDAT", packed);
  chunk("IEND", {});
  return out;
}

// Quadrants of red, green, blue and white, as a JPEG from libjpeg's encoder.
std::vector<uint8_t> quadrantJpeg(int size, bool grey) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = JDIMENSION(size);
  info.image_height = JDIMENSION(size);
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(size_t(size) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = int(info.next_scanline);
    for (int x = 0; x < size; ++x) {
      const bool right = x >= size / 2, bottom = y >= size / 2;
      uint8_t rgb[3] = {0, 0, 0};
      if (!right && !bottom) rgb[0] = 255;
      if (right && !bottom) rgb[1] = 255;
      if (!right && bottom) rgb[2] = 255;
      if (right && bottom) rgb[0] = rgb[1] = rgb[2] = 255;
      if (grey) {
        row[size_t(x)] = uint8_t(x * 255 / (size - 1));
      } else {
        std::copy(rgb, rgb + 3, row.begin() + x * 3);
      }
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + length);
  free(buffer);
  return out;
}

Pixmap gradient(int w, int h) {
  Pixmap p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.write(x, y, argb((x * 37) & 255, x * 9, y * 13, (x + y) * 5));
  }
  return p;
}

void expectNear(uint32_t got, uint32_t want, int tolerance) {
  EXPECT_NEAR(argbA(got), argbA(want), tolerance);
  EXPECT_NEAR(argbR(got), argbR(want), tolerance);
  EXPECT_NEAR(argbG(got), argbG(want), tolerance);
  EXPECT_NEAR(argbB(got), argbB(want), tolerance);
}

TEST(ImageCodecTest, PngRoundTripsExactly) {
  const Pixmap p = gradient(17, 9);
  const auto back = decodeImage(encodePng(p));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->width(), 17);
  ASSERT_EQ(back->height(), 9);
  EXPECT_EQ(back->pixels(), p.pixels());

  // Without alpha the picture comes back opaque.
  const auto opaque = decodeImage(encodePng(p, false));
  ASSERT_TRUE(opaque.has_value());
  EXPECT_EQ(opaque->read(3, 4), p.read(3, 4) | 0xFF000000u);
  EXPECT_TRUE(encodePng(Pixmap()).empty());
}

TEST(ImageCodecTest, PngKindsAreExpandedToArgb) {
  // Palette of two colours with the second one half transparent (tRNS).
  const auto palette = handMadePng(
      2, 1, 8, 3, {0, 0, 1},
      {{"PLTE", {10, 20, 30, 40, 50, 60}}, {"tRNS", {255, 128}}});
  // Grey 2-bit: values 0..3 scale to 0..255.
  const auto grey2 = handMadePng(2, 1, 2, 0, {0, 0b11010000});
  // Grey with alpha, 8-bit.
  const auto greyAlpha = handMadePng(1, 1, 8, 4, {0, 77, 99});
  // RGB 16-bit, big-endian samples.
  const auto rgb16 = handMadePng(1, 1, 16, 2, {0, 0xFF, 0xFF, 0x80, 0x00, 0x00, 0x00});
  // RGB 8-bit with a tRNS colour key.
  const auto keyed = handMadePng(2, 1, 8, 2, {0, 1, 2, 3, 4, 5, 6}, {{"tRNS", {0, 4, 0, 5, 0, 6}}});

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> pixels;
  } cases[] = {
      {"palette", palette, {argb(255, 10, 20, 30), argb(128, 40, 50, 60)}},
      {"grey 2-bit", grey2, {argb(255, 255, 255, 255), argb(255, 85, 85, 85)}},
      {"grey alpha", greyAlpha, {argb(99, 77, 77, 77)}},
      {"rgb 16-bit", rgb16, {argb(255, 255, 128, 0)}},
      {"colour key", keyed, {argb(255, 1, 2, 3), argb(0, 4, 5, 6)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto p = decodeImage(c.bytes);
    ASSERT_TRUE(p.has_value());
    ASSERT_EQ(p->pixels().size(), c.pixels.size());
    for (size_t i = 0; i < c.pixels.size(); ++i) expectNear(p->pixels()[i], c.pixels[i], 1);
  }
}

TEST(ImageCodecTest, JpegDecodesColourAndGrey) {
  const auto colour = decodeImage(quadrantJpeg(32, false));
  ASSERT_TRUE(colour.has_value());
  ASSERT_EQ(colour->width(), 32);
  expectNear(colour->read(4, 4), argb(255, 255, 0, 0), 8);
  expectNear(colour->read(27, 4), argb(255, 0, 255, 0), 8);
  expectNear(colour->read(4, 27), argb(255, 0, 0, 255), 8);
  expectNear(colour->read(27, 27), argb(255, 255, 255, 255), 8);

  const auto grey = decodeImage(quadrantJpeg(16, true));
  ASSERT_TRUE(grey.has_value());
  const uint32_t right = grey->read(15, 3);
  EXPECT_EQ(argbA(right), 255);
  EXPECT_EQ(argbR(right), argbG(right));
  EXPECT_EQ(argbG(right), argbB(right));
  EXPECT_GT(argbR(right), 230);
}

TEST(ImageCodecTest, DamagedInputAnswersNothing) {
  const auto png = encodePng(gradient(40, 30));
  const auto jpeg = quadrantJpeg(64, false);
  // Every cut of the PNG, and cuts of the JPEG through headers and data.
  for (size_t cut = 0; cut < png.size(); ++cut) {
    EXPECT_FALSE(decodeImage(std::span(png.data(), cut)).has_value()) << "png cut at " << cut;
  }
  for (size_t cut = 0; cut < jpeg.size() - 2; cut += 7) {
    EXPECT_FALSE(decodeImage(std::span(jpeg.data(), cut)).has_value()) << "jpeg cut at " << cut;
  }
  // A flipped byte in the compressed picture data (the CRC no longer holds).
  auto flipped = png;
  flipped[png.size() - 20] ^= 0x55;
  EXPECT_FALSE(decodeImage(flipped).has_value());
  // Signatures followed by rubbish, and no signature at all.
  std::vector<uint8_t> fakePng(png.begin(), png.begin() + 8);
  fakePng.resize(64, 0xAB);
  EXPECT_FALSE(decodeImage(fakePng).has_value());
  const std::vector<uint8_t> fakeJpeg = {0xFF, 0xD8, 0xFF, 0x00, 0x12, 0x34};
  EXPECT_FALSE(decodeImage(fakeJpeg).has_value());
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_FALSE(decodeImage(text).has_value());
  // A header claiming a picture too large to hold is refused, not allocated.
  const auto huge = handMadePng(1 << 20, 1 << 20, 8, 6, {0, 0, 0, 0, 0});
  EXPECT_FALSE(decodeImage(huge).has_value());
}

// A JPEG whose header states the largest picture we accept and whose data
// then ends (cut, or closed early with its end marker): damage, found before
// the stated picture is allocated.
TEST(ImageCodecTest, AJpegWhoseDataEndsEarlyIsDamageWithinBoundedMemory) {
  auto jpeg = encodeJpeg(gradient(64, 64));
  size_t sof = 0, scan = 0;
  for (size_t i = 2; i + 4 < jpeg.size(); ++i) {
    if (jpeg[i] != 0xFF) continue;
    if (jpeg[i + 1] == 0xC0 && sof == 0) sof = i;
    if (jpeg[i + 1] == 0xDA && scan == 0) scan = i + 2 + size_t(jpeg[i + 2] << 8 | jpeg[i + 3]);
  }
  ASSERT_NE(sof, 0u);
  ASSERT_NE(scan, 0u);
  jpeg[sof + 5] = 4096 >> 8;  // height
  jpeg[sof + 6] = 0;
  jpeg[sof + 7] = 16384 >> 8;  // width
  jpeg[sof + 8] = 0;
  struct Case {
    const char* what;
    size_t keep;
    bool endMarker;
  } cases[] = {{"cut after the scan header", scan, false},
               {"cut in the scan", scan + 100, false},
               {"closed at once", scan, true},
               {"closed in the scan", scan + 100, true}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes(jpeg.begin(), jpeg.begin() + long(c.keep));
    if (c.endMarker) bytes.insert(bytes.end(), {0xFF, 0xD9});
    auto run = testsupport::RunBounded([&] {
      auto picture = decodeImage(bytes);
      return picture ? std::to_string(picture->width()) + "x" + std::to_string(picture->height())
                     : std::string("damaged");
    });
    EXPECT_EQ(run.text, "damaged") << c.what;
    // A few kilobytes of data: far less than the 256 MB the header states.
    EXPECT_LT(run.peakKiB, 128 * 1024) << c.what;
  }
}

TEST(ImageCodecTest, SavePngWritesAWholeFile) {
  testsupport::TempDir dir;
  const Pixmap p = gradient(5, 4);
  const std::string path = dir.file("shot.png");
  {
    std::ofstream old(path, std::ios::binary);
    old << "old contents";
  }
  ASSERT_TRUE(savePng(p, path, false));
  const auto back = loadPixmap(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->read(4, 3), p.read(4, 3) | 0xFF000000u);
  EXPECT_EQ(listDir(dir.path()), std::vector<std::string>{"shot.png"});  // no temporary left

  EXPECT_FALSE(savePng(p, dir.file("no/such/folder/x.png")));
  EXPECT_FALSE(savePng(Pixmap(), dir.file("empty.png")));
  EXPECT_EQ(fileType(dir.file("empty.png")), FileType::None);
  EXPECT_FALSE(loadPixmap(dir.file("missing.png")).has_value());
}

}  // namespace
