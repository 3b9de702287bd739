// The base of the sprite and widget fixtures: the drawing back end (headless
// unless a fixture asks for the real one) in its start state, the picture and
// error globals as start-up leaves them, an application object with 5 ms ticks
// and Delta 1 whose image, menu and text folders lie in a temporary folder,
// and the recorded draws.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "platform/Draw.h"
#include "platform/HeadlessRenderer.h"
#include "platform/Platform.h"
#include "support/TempDir.h"
#include "support/TextFiles.h"
#include "util/Globals.h"
#include "util/ccErrors.h"
#include "util/ccText.h"

namespace testsupport {

class HeadlessGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::init(backend());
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

  void TearDown() override {
    Game = nullptr;
    platform::shutdown();
  }

  virtual platform::Backend backend() const { return platform::Backend::Headless; }

  // The draw calls the game made since the last clearDraws() (none recorded
  // on the real back end).
  std::vector<platform::DrawCall> draws() const {
    if (!platform::headlessRenderer()) return {};
    return platform::headlessRenderer()->gameCalls();
  }
  void clearDraws() {
    if (platform::headlessRenderer()) platform::headlessRenderer()->clearCalls();
  }

  // Writes a file below the temporary folder and answers its path.
  std::string writeFile(const std::string& relativePath, const std::string& bytes) {
    std::string path = dir.path() + relativePath;
    WriteText(path, bytes);
    return path;
  }

  TempDir dir;
  std::string graphics;  // the game's ImagePath and MenuPath
};

// Checks the drawing state a call was made in.
inline ::testing::AssertionResult drawnWith(const platform::DrawCall& call, int r, int g,
                                            int b, float alpha) {
  if (call.r == r && call.g == g && call.b == b && std::fabs(call.alpha - alpha) < 1e-4f)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "drawn with " << call.r << "," << call.g << ","
                                       << call.b << " alpha " << call.alpha << ", expected "
                                       << r << "," << g << "," << b << " alpha " << alpha;
}

}  // namespace testsupport
