// The BMP writer and the screenshot file.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "platform/ImageCodec.h"
#include "util/ccScreenshot.h"

namespace {

class ScreenshotTest : public testsupport::GameFixture {};

TEST_F(ScreenshotTest, BmpSizesAndRowOrder) {
  struct Case {
    int width, height;
    size_t fileSize;
  } cases[] = {{1, 1, 58}, {2, 1, 62}, {4, 1, 66}, {800, 600, 1440054}};
  // The file is a 54-byte header plus 3 bytes per pixel, each row padded to a multiple of 4. Width
  // 1 pads 3 bytes to 4, giving 58; width 2 gives 8, so 62; width 4 gives 66; 800 x 600 gives 2400
  // * 600 + 54 = 1440054.
  for (const Case& c : cases) {
    auto image = platform::Image::create(c.width, c.height, 1, 0);
    image->lock(0).fill(0xFF112233u);
    image->lock(0).write(0, c.height - 1, 0xFFAABBCCu);  // bottom-left pixel
    const std::string path = home.path() + "shot.bmp";
    ccSaveImage(image, path);
    std::string bytes = testsupport::ReadText(path);
    ASSERT_EQ(bytes.size(), c.fileSize) << c.width;
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    int rowSize = (3 * c.width + 3) / 4 * 4;
    // Bytes 34..36 are the low three bytes of the header's pixel data size.
    EXPECT_EQ(uint8_t(bytes[34]) | uint8_t(bytes[35]) << 8 | uint8_t(bytes[36]) << 16,
              rowSize * c.height);
    // The first row in the file is the bottom one, blue first.
    EXPECT_EQ(uint8_t(bytes[54]), 0xCC);
    EXPECT_EQ(uint8_t(bytes[56]), 0xAA);
    if (c.width == 1) {
      // For width 1, the padding byte after the 3-byte pixel is zero.
      EXPECT_EQ(bytes[57], 0);
    }
  }
}

TEST_F(ScreenshotTest, ScreenshotIsAnRgbPngNamedByDateAndTime) {
  // The shot is written into the given folder under a name ending in " screenshot.png".
  ccScreenShot(home.path());
  std::vector<std::string> shots;
  for (const std::string& name : platform::listDir(home.path()))
    if (name.size() > 15 && name.substr(name.size() - 15) == " screenshot.png") shots.push_back(name);
  ASSERT_EQ(shots.size(), 1u);
  // The sample name of the same shape is used only for its length. The dash at index 4 follows a
  // four-character year.
  EXPECT_EQ(shots[0].size(), std::string("2026-03-07 091502 screenshot.png").size());
  EXPECT_EQ(shots[0][4], '-');
  auto pixels = platform::loadPixmap(home.path() + shots[0]);
  ASSERT_TRUE(pixels);
  // The shot holds the full 800 x 600 screen.
  EXPECT_EQ(pixels->width(), 800);
  EXPECT_EQ(pixels->height(), 600);
}

}  // namespace
