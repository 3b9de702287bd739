#include "GfxFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/Globals.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "platform/ImageCodec.h"
#include "platform/Platform.h"
#include "util/ccErrors.h"
#include "util/ccText.h"

void GfxTest::SetUp() {
  platform::init(platform::Backend::Headless);
  platform::resetDrawState();
  platform::setBlend(platform::Blend::Alpha);
  platform::setAutoMidHandle(false);
  ScreenWidth = 800;
  ScreenHeight = 600;
  ShowErrors = 1;
  ccGraphicalErrors = 0;  // reports raise platform::RuntimeError
  ccShadowTextSet(1, 1, 0.5f);
  ccTextAlpha = 1;
  Game = std::make_shared<TGame>();
  Game->FixedRateLogic->CalcMS();  // 5 ms ticks, as TGame.Init sets them
  graphics = dir.path() + "graphics/";
  std::filesystem::create_directories(graphics);
  Game->ImagePath = graphics;
  Game->MenuPath = graphics;
  Game->TextPath = dir.path() + "text/";
  Game->SoundVolume = 100;
  Delta = 1.0f;
  ASSERT_FLOAT_EQ(Game->CalcAnimLength(500), 100.0f) << "5 ms ticks expected";
  clearDraws();
}

void GfxTest::TearDown() {
  Game = nullptr;
  platform::shutdown();
}

std::vector<platform::DrawCall> GfxTest::draws() const {
  return platform::headlessRenderer()->gameCalls();
}

void GfxTest::clearDraws() { platform::headlessRenderer()->clearCalls(); }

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

std::string GfxTest::writeFile(const std::string& relativePath, const std::string& bytes) {
  std::string path = dir.path() + relativePath;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return path;
}

::testing::AssertionResult drawnWith(const platform::DrawCall& call, int r, int g, int b,
                                     float alpha) {
  if (call.r == r && call.g == g && call.b == b && std::fabs(call.alpha - alpha) < 1e-4f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "drawn with " << call.r << "," << call.g << ","
                                       << call.b << " alpha " << call.alpha << ", expected "
                                       << r << "," << g << "," << b << " alpha " << alpha;
}
