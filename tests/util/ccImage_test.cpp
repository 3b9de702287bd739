// Pixel values, pixel copies, compositing and the drawing helpers.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "util/TShadow.h"
#include "util/ccImage.h"

namespace {

using platform::DrawCall;
using platform::Image;
using platform::Pixmap;

class ImageHelpers : public testsupport::GameFixture {
 protected:
  // A w x h image whose pixel (x, y) is the colour x * 16 + y.
  static platform::ImagePtr Numbered(int w, int h) {
    auto image = Image::create(w, h, 1, 0);
    Pixmap& p = image->lock(0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p.write(x, y, 0xFF000000u | uint32_t(x * 16 + y));
    return image;
  }
  static int At(const platform::ImagePtr& image, int x, int y) {
    // Reads frame 0 and drops the alpha byte.
    return int(image->pixels(0).read(x, y) & 0xFFFFFFu);
  }
  // Only the drawing calls the game made, as the fixture's recorder kept them.
  std::vector<DrawCall> Calls() { return Recorder()->gameCalls(); }
};

TEST(ccImage, PixelValues) {
  // Alpha sits in the top byte, so all four parts at 255 give 0xFFFFFFFF, which is -1 as an int.
  EXPECT_EQ(ARGB_Color(255, 255, 255, 255), -1);
  EXPECT_EQ(ARGB_Alpha(-1), 255);
  EXPECT_EQ(ARGB_Red(0x12345678), 0x34);
  EXPECT_EQ(ARGB_Green(0x12345678), 0x56);
  EXPECT_EQ(ARGB_Blue(0x12345678), 0x78);
  // The third part, 1, gives 0x100. The fourth part, 256, spills one bit into that same byte,
  // another 0x100, so the sum is 0x200.
  EXPECT_EQ(ARGB_Color(0, 0, 1, 256), 0x200);  // a part outside 0..255 carries
  struct Case {
    int n, expected;
  } sizes[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {513, 1024}, {1024, 1024}, {-5, 1}};
  for (const Case& c : sizes) EXPECT_EQ(ccPow2Size(c.n), c.expected) << c.n;
}

TEST_F(ImageHelpers, RectangleCopyClipsAtTheNearerEdge) {
  auto src = Numbered(4, 4);
  auto dst = Image::create(3, 3, 1, 0);
  // A 5 x 5 area is asked for, but only 2 x 2 is left from (2, 2) in a 4 x 4 source, so the copy
  // is clipped and destination (2, 2) stays 0.
  ccCopyImageRect(src, 2, 2, 5, 5, dst, 0, 0);  // 2 x 2 left of the source
  EXPECT_EQ(At(dst, 0, 0), 2 * 16 + 2);
  EXPECT_EQ(At(dst, 1, 1), 3 * 16 + 3);
  EXPECT_EQ(At(dst, 2, 2), 0);
  auto untouched = Image::create(3, 3, 1, 0);
  // A start at the source width, a negative source start and a negative destination each copy
  // nothing, so the target stays all zero.
  ccCopyImageRect(src, 4, 0, 1, 1, untouched, 0, 0);   // sx at the width
  ccCopyImageRect(src, -1, 0, 2, 2, untouched, 0, 0);  // negative: nothing
  ccCopyImageRect(src, 0, 0, 2, 2, untouched, -1, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(untouched->pixels(0).read(x, y), 0u);
}

TEST_F(ImageHelpers, MirroredCopies) {
  auto src = Numbered(2, 2);
  struct Case {
    int mode;
    int topLeft;  // what lands at (0, 0)
  } cases[] = {{0, 0x00}, {1, 0x10}, {2, 0x01}, {3, 0x11}};
  // Mode 1 mirrors across, so (1, 0), holding 0x10, lands top-left; mode 2 mirrors down; mode 3
  // does both; mode 4 copies nothing.
  for (const Case& c : cases) {
    auto dst = Image::create(2, 2, 1, 0);
    ccCopyImageToImage(src, 0, 0, 2, 2, dst, 0, 0, c.mode);
    EXPECT_EQ(At(dst, 0, 0), c.topLeft) << c.mode;
  }
  auto dst = Image::create(2, 2, 1, 0);
  ccCopyImageToImage(src, 0, 0, 2, 2, dst, 0, 0, 4);
  EXPECT_EQ(dst->pixels(0).read(0, 0), 0u);
}

TEST_F(ImageHelpers, Compositing) {
  auto image = Image::create(2, 2, 1, 0);
  image->lock(0).fill(platform::argb(200, 100, 50, 25));
  Pixmap target(3, 3, 0);
  // At (2, 2) in a 3 x 3 target only one of the four pixels fits. Onto an all-zero target, that
  // pixel is copied as it is, alpha 200 included.
  ccDrawOnPixmap(image, 0, target, 2, 2, 1.0f, 1.0f);  // cut at the right and bottom
  EXPECT_EQ(target.read(2, 2), platform::argb(200, 100, 50, 25));
  EXPECT_EQ(target.read(1, 1), 0u);
  Pixmap same(2, 2, 0xFF000000u);
  ccDrawOnPixmap(image, 0, same, 0, 0, 0.0f, 1.0f);  // alpha 0 leaves it
  EXPECT_EQ(same.read(0, 0), 0xFF000000u);
  image->lock(0).fill(platform::argb(255, 100, 50, 25));
  ccDrawOnPixmap(image, 0, same, 0, 0, 1.0f, 0.5f);  // opaque replaces
  // The second factor scales the colour channels, dropping fractions: 100 to 50, 50 to 25, and 25
  // to 12.
  EXPECT_EQ(same.read(1, 1), platform::argb(255, 50, 25, 12));
  ccDrawOnPixmap(image, 5, same, 0, 0, 1.0f, 1.0f);  // a frame out of range: nothing
  // A null image throws, while a frame out of range is simply ignored.
  EXPECT_THROW(ccDrawOnPixmap(nullptr, 0, same, 0, 0, 1.0f, 1.0f), platform::RuntimeError);
}

TEST_F(ImageHelpers, OutlineAndCentredDrawing) {
  // The four lines run clockwise through corners x..x+w-1 and y..y+h-1, here 10..14 and 20..22.
  ccDrawRectOutline(10, 20, 5, 3);
  auto calls = Calls();
  ASSERT_EQ(calls.size(), 4u);
  const float ends[4][4] = {{10, 20, 14, 20}, {14, 20, 14, 22}, {14, 22, 10, 22}, {10, 22, 10, 20}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(calls[size_t(i)].kind, DrawCall::Kind::Line);
    EXPECT_FLOAT_EQ(calls[size_t(i)].x, ends[i][0]);
    EXPECT_FLOAT_EQ(calls[size_t(i)].y, ends[i][1]);
    EXPECT_FLOAT_EQ(calls[size_t(i)].x2, ends[i][2]);
    EXPECT_FLOAT_EQ(calls[size_t(i)].y2, ends[i][3]);
  }
  Recorder()->clearCalls();
  auto wide = Image::create(101, 10, 1, 0);
  ccDrawImageCentred(wide, nullptr);
  ASSERT_EQ(Calls().size(), 1u);
  // The image is centred on an 800 x 600 screen: (800 - 101) / 2 = 349.5 drops to 349, and (600 -
  // 10) / 2 = 295.
  EXPECT_FLOAT_EQ(Calls()[0].x, 349);
  EXPECT_FLOAT_EQ(Calls()[0].y, 295);
}

TEST_F(ImageHelpers, ShadowsAndDimming) {
  auto image = Image::create(4, 4, 1, 0);
  auto shadow = TShadow::Create(3, 2, 0.5f);
  platform::setColor(10, 20, 30);
  // The shadow is drawn first, offset by 3 to x 8, in black at the shadow's 0.5 alpha. Then the
  // rectangle is drawn in the colour set before, at full alpha.
  ccDrawRect(5, 5, 10, 10, shadow.get());
  auto calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FLOAT_EQ(calls[0].x, 8);
  EXPECT_EQ(calls[0].r, 0);
  EXPECT_FLOAT_EQ(calls[0].alpha, 0.5f);
  EXPECT_EQ(calls[1].r, 10);  // the colour set before comes back
  EXPECT_FLOAT_EQ(calls[1].alpha, 1.0f);
  Recorder()->clearCalls();
  // One rectangle, the full 800 wide, is drawn at the given alpha; afterwards the blend stays
  // alpha and the current alpha is back to 1.
  ccDimScreen(0.25f);
  calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].w, 800);
  EXPECT_FLOAT_EQ(calls[0].alpha, 0.25f);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Alpha);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 1.0f);
}

TEST_F(ImageHelpers, ClippingToAViewport) {
  auto image = Image::create(10, 10, 1, 0);
  // The last two arguments are added to the drawn position: 20 + 1 and 20 + 2.
  ccClipImageToViewport(image, 20, 20, 0, 0, 100, 100, 1, 2);  // wholly inside
  auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].x, 21);
  EXPECT_FLOAT_EQ(calls[0].y, 22);
  EXPECT_FLOAT_EQ(calls[0].srcW, 10);
  Recorder()->clearCalls();
  // At x 95 only 5 of the image's 10 columns fit inside the 100-wide viewport, so the source width
  // is cut to 5.
  ccClipImageToViewport(image, 95, 0, 0, 0, 100, 100, 0, 0);  // cut on the right
  calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].srcW, 5);
  Recorder()->clearCalls();
  // An image starting past the right or bottom edge draws nothing at all.
  ccClipImageToViewport(image, 101, 0, 0, 0, 100, 100, 0, 0);  // right of it
  ccClipImageToViewport(image, 0, 101, 0, 0, 100, 100, 0, 0);  // below it
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ImageHelpers, ClearAndFlip) {
  int before = Recorder()->presents();
  // With ccFlipSync at 0, ccCls presents once without sync, while ccClsVSync syncs regardless. The
  // global is set back to 1 before the test ends.
  ccFlipSync = 0;
  ccCls(1, 2, 3);
  EXPECT_EQ(Recorder()->presents(), before + 1);
  EXPECT_EQ(Recorder()->lastSync(), 0);
  ccClsVSync(0, 0, 0);
  EXPECT_EQ(Recorder()->lastSync(), 1);
  ccFlipSync = 1;
  ccRestoreSolidMode();
  EXPECT_EQ(platform::getBlend(), platform::Blend::Solid);
}

}  // namespace
