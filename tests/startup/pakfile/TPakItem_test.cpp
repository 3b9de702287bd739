/*
 * Checks TPakItem, a named archive entry that holds raw bytes, under the headless platform that
 * each test brings up and shuts down. The bytes are reached through Data, GetBinary, GetBank and a
 * stream, and all of these share one buffer. The decoding getters turn the same bytes into text,
 * pictures, fonts, sounds and animation cells, and they choose by content, not by the kind given
 * to the constructor. The helpers build items from a system font, a hand-written one-strike BDF
 * font and a small encoded PNG. The last test checks that pictures from a shared item keep it
 * alive only until they decode it.
 */
#include "startup/pakfile/TPakItem.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"
#include "platform/SoundEncode.h"
#include "platform/audio/OggEncoder.h"

namespace {

class TPakItemTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::init(platform::Backend::Headless); }
  void TearDown() override { platform::shutdown(); }

  // Every item made here is named "thing.bin", so ToString can be checked against it; the kind
  // defaults to 0, and the bytes are moved in.
  static std::shared_ptr<TPakItem> item(std::vector<uint8_t> bytes, int kind = 0) {
    return std::make_shared<TPakItem>("thing.bin", kind, std::move(bytes));
  }
  static std::vector<uint8_t> fontBytes() {
    // When the font is not installed this answers an empty vector, and the converter test then
    // stops with a message naming the package.
    auto bytes = platform::readFile("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf");
    return bytes ? *bytes : std::vector<uint8_t>();
  }
  // A bitmap font (BDF) with one strike only, 20 pixels high.
  static std::vector<uint8_t> fixedSizeFontBytes() {
    std::string bdf =
        "STARTFONT 2.1\nFONT -test-fixed-medium-r-normal--20-200-75-75-c-100-iso8859-1\n"
        "SIZE 20 75 75\nFONTBOUNDINGBOX 10 20 0 -4\nSTARTPROPERTIES 3\nPIXEL_SIZE 20\n"
        "FONT_ASCENT 16\nFONT_DESCENT 4\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\n"
        "ENCODING 65\nSWIDTH 500 0\nDWIDTH 10 0\nBBX 10 20 0 -4\nBITMAP\n";
    // Twenty bitmap rows, one for each pixel of the 20-high glyph box, so the one glyph fills its
    // whole cell.
    for (int row = 0; row < 20; ++row) bdf += "FFC0\n";
    bdf += "ENDCHAR\nENDFONT\n";
    return std::vector<uint8_t>(bdf.begin(), bdf.end());
  }
  static std::vector<uint8_t> pngBytes() {
    // A single colour over the whole 3 by 2 picture, so the check of pixel (0, 0) holds for any
    // pixel.
    platform::Pixmap p(3, 2, platform::argb(255, 10, 20, 30));
    return platform::encodePng(p);
  }
};

TEST_F(TPakItemTest, BinaryBankAndStreamShareTheItemsBytes) {
  auto it = item({1, 2, 3});
  // The same address on both calls shows GetBinary answers a reference to the item's buffer, not a
  // copy.
  EXPECT_EQ(&it->GetBinary(), &it->GetBinary());
  it->GetBank()[0] = 9;
  EXPECT_EQ(it->GetBinary()[0], 9);

  auto stream = it->GetStream();
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->pos(), 0);
  EXPECT_EQ(stream->readByte(), 9);
  // The read left the stream at position 1, so the write replaces the 2 and Data becomes {9, 7,
  // 3}.
  stream->writeByte(7);
  EXPECT_EQ(it->Data, (std::vector<uint8_t>{9, 7, 3}));
  stream->seek(0);
  // The bytes 9 and 7 read as low byte then high byte: 9 + 7 * 256 = 1801.
  EXPECT_EQ(stream->readShort(), 9 + 7 * 256);  // little-endian
  EXPECT_EQ(it->ToString(), "thing.bin");
}

TEST_F(TPakItemTest, StringIsBytesTextIsDecoded) {
  // GetString turns each byte into one character, so C3 A9 gives two characters; GetText drops the
  // UTF-8 byte-order mark and decodes the rest, which gives a single é.
  EXPECT_EQ(item({0xC3, 0xA9})->GetString(), "\u00C3\u00A9");
  EXPECT_EQ(item({0xEF, 0xBB, 0xBF, 0xC3, 0xA9})->GetText(), "\u00E9");
  EXPECT_EQ(item({'h', 'i'})->GetText(), "hi");
  EXPECT_EQ(item({})->GetText(), "");
  EXPECT_EQ(item({})->GetString(), "");
}

TEST_F(TPakItemTest, ConvertersGoByTheBytesNotTheKind) {
  // The kinds are swapped on purpose here: font bytes carry pakImage and PNG bytes carry pakFont,
  // so each getter has to go by the content.
  auto font = item(fontBytes(), pakImage);
  ASSERT_FALSE(font->Data.empty()) << "Carlito is missing (fonts-crosextra-carlito)";
  auto picture = item(pngBytes(), pakFont);

  EXPECT_EQ(font->GetImage(-1), nullptr);
  EXPECT_FALSE(font->GetPixmap().has_value());
  EXPECT_NE(font->GetImageFont(20, 4), nullptr);
  // A size of 0 gives no font, even from a scalable face.
  EXPECT_EQ(font->GetImageFont(0, 4), nullptr);

  EXPECT_EQ(picture->GetImageFont(20, 4), nullptr);
  auto image = picture->GetImage(-1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 3);
  EXPECT_EQ(image->height(), 2);
  auto pixmap = picture->GetPixmap();
  ASSERT_TRUE(pixmap.has_value());
  EXPECT_EQ(pixmap->read(0, 0), platform::argb(255, 10, 20, 30));

  EXPECT_EQ(picture->GetSound(0), nullptr);
  EXPECT_EQ(item({})->GetImage(-1), nullptr);
  EXPECT_EQ(item({})->GetImageFont(20, 4), nullptr);
}

TEST_F(TPakItemTest, AFixedSizeFontGivesTheNextSmallerSizeItHas) {
  auto fixed = item(fixedSizeFontBytes(), pakFont);
  // The font has no 24-pixel strike, so the request falls to the 20-pixel one; 19 is below the
  // only strike, so it gives nothing.
  auto font = fixed->GetImageFont(24, 4);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->pixelSize(), 20);
  EXPECT_EQ(fixed->GetImageFont(19, 4), nullptr);
}

TEST_F(TPakItemTest, SoundsComeFromWavAndOggBytes) {
  // 4410 samples at 44100 Hz last 4410 / 44100 = 0.1 s.
  std::vector<int16_t> samples(4410, 8000);
  auto wav = item(platform::encodeWav(samples, 1, 44100), pakSound);
  auto sound = wav->GetSound(0);
  ASSERT_NE(sound, nullptr);
  EXPECT_NEAR(sound->seconds(), 0.1, 0.001);
  EXPECT_NE(wav->GetAudioSample(), nullptr);
  auto ogg = item(platform::encodeOggVorbis(samples, 1, 44100, 0.4f), pakSound);
  ASSERT_NE(ogg->GetSound(platform::kSoundLoop), nullptr);
  EXPECT_TRUE(ogg->GetSound(platform::kSoundLoop)->looping());
  EXPECT_EQ(item({'n', 'o'})->GetSound(0), nullptr);
}

TEST_F(TPakItemTest, AnimImageCutsCells) {
  platform::Pixmap strip(8, 4, platform::argb(255, 1, 2, 3));
  auto it = item(platform::encodePng(strip));
  // An 8 by 4 strip cut into 4 by 4 cells gives two frames, each 4 pixels wide.
  auto anim = it->GetAnimImage(4, 4, 0, 2, -1);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->frameCount(), 2);
  EXPECT_EQ(anim->width(), 4);
}

// A large picture keeps no copy of its own: it shares the item's bytes
// until it first decodes them, and then lets the item go.
TEST_F(TPakItemTest, ALargePictureSharesTheItemsBytesUntilDecoded) {
  platform::Pixmap pattern(80, 80);
  // Red and green carry x and y, so no two pixels match, and a shifted or misplaced read changes
  // the comparisons below.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) pattern.write(x, y, platform::argb(255, x, y, 9));
  auto png = item(platform::encodePng(pattern));
  std::weak_ptr<TPakItem> watch = png;
  auto image = png->GetImage(0);
  auto cells = png->GetAnimImage(40, 40, 1, 2, 0);
  ASSERT_NE(image, nullptr);
  ASSERT_NE(cells, nullptr);
  // Right after GetImage the picture has not yet decoded frame 0.
  EXPECT_FALSE(image->holdsPixels(0));
  png.reset();
  EXPECT_FALSE(watch.expired()) << "the pictures keep the item";
  // Decoding the frames here is what lets the pictures drop their hold on the item, as the check
  // below expects.
  EXPECT_EQ(image->pixels(0).pixels(), pattern.pixels());
  // With 40 by 40 cells in an 80 by 80 picture, frame 1 of a run that starts at cell 1 is cell 2,
  // the left cell of the second row, which is the window at (0, 40).
  EXPECT_EQ(cells->pixels(1).pixels(), pattern.window(0, 40, 40, 40).pixels());
  EXPECT_TRUE(watch.expired()) << "decoded, they let it go";
  // An item made on its own (no shared owner) is copied.
  TPakItem alone("alone.png", pakImage, platform::encodePng(pattern));
  // This item has no shared_ptr owner, so GetImage keeps its own copy of the bytes, and clearing
  // Data afterwards leaves the picture whole.
  auto copied = alone.GetImage(0);
  alone.Data.clear();
  EXPECT_EQ(copied->pixels(0).pixels(), pattern.pixels());
}

}  // namespace

