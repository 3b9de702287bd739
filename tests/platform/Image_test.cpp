// Images: flags, mask colour, handles, animation strips, locks and versions.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/ImageCodec.h"
#include "platform/HeadlessDrawing.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

using ImageTest = testsupport::HeadlessDrawing;

const uint32_t kMask = argb(255, 250, 95, 225);

Pixmap withMaskPixel() {
  Pixmap p(2, 1, argb(255, 1, 2, 3));
  p.write(1, 0, kMask);
  return p;
}

TEST_F(ImageTest, DefaultFlagsAreMaskedAndFiltered) {
  auto img = Image::create(2, 2);
  EXPECT_EQ(img->flags(), kMaskedImage | kFilteredImage);
  EXPECT_TRUE(img->masked());
  EXPECT_TRUE(img->filtered());
  EXPECT_FALSE(Image::create(2, 2, 1, kFilteredImage)->masked());
}

TEST_F(ImageTest, MaskColourBecomesTransparentOnlyInMaskedImages) {
  setMaskColor(250, 95, 225);
  int r, g, b;
  getMaskColor(r, g, b);
  EXPECT_EQ(r, 250);
  EXPECT_EQ(g, 95);
  EXPECT_EQ(b, 225);

  auto masked = Image::fromPixmap(withMaskPixel());
  EXPECT_EQ(masked->pixels(0).read(1, 0), 0u);
  EXPECT_EQ(masked->pixels(0).read(0, 0), argb(255, 1, 2, 3));
  // A near miss stays.
  Pixmap near(1, 1, argb(255, 250, 95, 224));
  EXPECT_NE(Image::fromPixmap(near)->pixels(0).read(0, 0), 0u);

  auto plain = Image::fromPixmap(withMaskPixel(), kFilteredImage);
  EXPECT_EQ(plain->pixels(0).read(1, 0), kMask);

  // Pixels written through a lock are taken as they are.
  masked->lock(0).write(0, 0, kMask);
  EXPECT_EQ(masked->pixels(0).read(0, 0), kMask);
}

TEST_F(ImageTest, AutoMidHandleAppliesToImagesMadeWhileOn) {
  auto before = Image::create(5, 3);
  setAutoMidHandle(true);
  EXPECT_TRUE(autoMidHandle());
  auto during = Image::fromPixmap(Pixmap(5, 3));
  auto anim = Image::animFromPixmap(Pixmap(8, 4), 4, 4, 0, 2);
  setAutoMidHandle(false);
  auto after = Image::create(5, 3);
  EXPECT_FLOAT_EQ(before->handleX(), 0);
  EXPECT_FLOAT_EQ(during->handleX(), 2.5f);
  EXPECT_FLOAT_EQ(during->handleY(), 1.5f);
  EXPECT_FLOAT_EQ(anim->handleX(), 2);  // a cell's centre
  EXPECT_FLOAT_EQ(after->handleY(), 0);
  after->midHandle();
  EXPECT_FLOAT_EQ(after->handleY(), 1.5f);
}

TEST_F(ImageTest, AnimStripsAreCutLeftToRightThenDown) {
  // Three cells a row, two rows; each cell filled with its number.
  Pixmap sheet(12, 8);
  for (int cell = 0; cell < 6; ++cell) {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) sheet.write((cell % 3) * 4 + x, (cell / 3) * 4 + y, argb(255, cell, 0, 0));
    }
  }
  auto anim = Image::animFromPixmap(sheet, 4, 4, 2, 3, 0);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->frameCount(), 3);
  EXPECT_EQ(anim->width(), 4);
  for (int f = 0; f < 3; ++f) EXPECT_EQ(argbR(anim->pixels(f).read(3, 3)), 2 + f);

  EXPECT_EQ(Image::animFromPixmap(sheet, 4, 4, 4, 3), nullptr);  // runs past the sheet
  EXPECT_EQ(Image::animFromPixmap(sheet, 0, 4, 0, 1), nullptr);
  EXPECT_EQ(Image::animFromPixmap(sheet, 5, 5, 0, 3), nullptr);  // only 2 whole cells
  EXPECT_NE(Image::animFromPixmap(sheet, 5, 5, 0, 2), nullptr);
}

TEST_F(ImageTest, WriteLocksAndNewPixelsBumpTheVersion) {
  auto img = Image::create(2, 2, 2, 0);
  const uint64_t v0 = img->version(0);
  img->lock(0, false);
  EXPECT_EQ(img->version(0), v0);
  img->lock(0).write(0, 0, 1);
  EXPECT_EQ(img->version(0), v0 + 1);
  img->setPixels(0, Pixmap(5, 5, 9));  // kept at the image's size
  EXPECT_EQ(img->version(0), v0 + 2);
  EXPECT_EQ(img->pixels(0).width(), 2);
  EXPECT_EQ(img->pixels(0).read(1, 1), 9u);
  EXPECT_EQ(img->version(1), v0);  // other frames untouched

  EXPECT_EQ(img->textureVersion(0), 0u);
  EXPECT_EQ(img->texture(1), nullptr);
  // Missing frames: empty answers, writes go nowhere.
  EXPECT_TRUE(img->pixels(5).empty());
  img->lock(5).write(0, 0, 1);
  EXPECT_EQ(img->version(-1), 0u);
}

TEST_F(ImageTest, LoadsFromFilesAndMemory) {
  testsupport::TempDir dir;
  Pixmap p(3, 2, argb(255, 10, 20, 30));
  ASSERT_TRUE(savePng(p, dir.file("a.png")));
  auto img = Image::load(dir.file("a.png"), 0);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->pixels(0).read(2, 1), argb(255, 10, 20, 30));
  auto anim = Image::loadAnim(dir.file("a.png"), 1, 2, 1, 2, 0);
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->frameCount(), 2);

  EXPECT_EQ(Image::load(dir.file("missing.png")), nullptr);
  const uint8_t junk[] = {1, 2, 3};
  EXPECT_EQ(Image::loadFromMemory(junk), nullptr);
  EXPECT_EQ(Image::loadAnimFromMemory(junk, 1, 1, 0, 1), nullptr);
}

// A texture that keeps what it is given, as a drawing back end's does.
class KeepingTexture : public TextureBase {
 public:
  explicit KeepingTexture(const Image& image, int frame) : copy(image.pixels(frame)) {}
  bool keepPixels() override { return keeps; }
  bool givePixels(Pixmap& into) override {
    ++given;
    into = copy;
    return true;
  }
  Pixmap copy;
  bool keeps = true;
  int given = 0;
};

// A sheet of 4 cells of 40x40, each pixel a colour of its place, one
// pixel of each cell the mask colour.
Pixmap patternSheet() {
  Pixmap sheet(80, 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x) sheet.write(x, y, argb(255, x * 3, y * 3, (x + y) % 256));
  for (int cell = 0; cell < 4; ++cell) sheet.write((cell % 2) * 40 + 5, (cell / 2) * 40 + 5, kMask);
  return sheet;
}

TEST_F(ImageTest, LargePicturesFromFilesAreDecodedWhenFirstNeeded) {
  setMaskColor(250, 95, 225);
  const Pixmap sheet = patternSheet();
  const std::vector<uint8_t> png = encodePng(sheet, true);
  struct Case {
    const char* what;
    std::shared_ptr<Image> lazy, eager;
    int frame;
  };
  const Case cases[] = {
      {"whole", Image::loadFromMemory(png), Image::fromPixmap(sheet), 0},
      {"cells", Image::loadAnimFromMemory(png, 40, 40, 1, 3),
       Image::animFromPixmap(sheet, 40, 40, 1, 3), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.lazy, nullptr);
    EXPECT_FALSE(c.lazy->holdsPixels(0));
    EXPECT_EQ(c.lazy->width(), c.eager->width());
    EXPECT_EQ(c.lazy->frameCount(), c.eager->frameCount());
    // The first need decodes every frame, masked as when read.
    setMaskColor(0, 0, 0);
    EXPECT_EQ(c.lazy->pixels(c.frame).pixels(), c.eager->pixels(c.frame).pixels());
    for (int f = 0; f < c.lazy->frameCount(); ++f) EXPECT_TRUE(c.lazy->holdsPixels(f));
    EXPECT_EQ(c.lazy->pixels(0).pixels(), c.eager->pixels(0).pixels());
    setMaskColor(250, 95, 225);
  }
  // Small pictures hold their pixels; damaged bytes are refused when read.
  EXPECT_TRUE(Image::loadFromMemory(encodePng(Pixmap(8, 8, 1), true))->holdsPixels(0));
  std::vector<uint8_t> cut(png.begin(), png.begin() + png.size() / 2);
  EXPECT_EQ(Image::loadFromMemory(cut), nullptr);
}

TEST_F(ImageTest, OnlyPicturesAsReadLeaveTheirPixelsToATexture) {
  const std::vector<uint8_t> png = encodePng(patternSheet(), true);
  auto upload = [](const Image& image, bool keeps = true) {
    auto texture = std::make_shared<KeepingTexture>(image, 0);
    texture->keeps = keeps;
    image.texture(0) = texture;
    image.releasePixels(0);
    return texture;
  };
  // As read: the texture holds the only copy and gives it back when asked.
  auto read = Image::loadFromMemory(png);
  const Pixmap original = read->pixels(0);
  auto texture = upload(*read);
  EXPECT_FALSE(read->holdsPixels(0));
  EXPECT_EQ(read->pixels(0).pixels(), original.pixels());
  EXPECT_EQ(texture->given, 1);
  EXPECT_TRUE(read->holdsPixels(0));

  // Written since, made in memory, or a texture that cannot keep: held.
  auto written = Image::loadFromMemory(png);
  written->lock(0).write(0, 0, 7);
  auto made = Image::fromPixmap(original);
  auto refused = Image::loadFromMemory(png);
  refused->pixels(0);
  for (const auto& image : {written, made, refused}) {
    upload(*image, image != refused);
    EXPECT_TRUE(image->holdsPixels(0));
  }
  EXPECT_EQ(written->pixels(0).read(0, 0), 7u);
}

}  // namespace

