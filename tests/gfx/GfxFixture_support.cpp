/*
 * Builds pictures for the sprites tests: writePicture saves a PNG whose frames sit side by side,
 * frame f filled with grey f + 1, and memoryImage fills every frame of an in-memory image with
 * opaque white.
 */
#include "GfxFixture.h"

#include "platform/ImageCodec.h"

std::string GfxTest::writePicture(const std::string& name, int w, int h, int frames) {
  platform::Pixmap pixmap(w * frames, h);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixmap.write(f * w + x, y, platform::argb(255, f + 1, f + 1, f + 1));
  std::string path = graphics + name;
  EXPECT_TRUE(platform::savePng(pixmap, path));
  return path;
}

platform::ImagePtr GfxTest::memoryImage(int w, int h, int frames) {
  auto image = platform::Image::create(w, h, frames);
  for (int f = 0; f < frames; ++f)
    image->setPixels(f, platform::Pixmap(w, h, platform::argb(255, 255, 255, 255)));
  return image;
}
