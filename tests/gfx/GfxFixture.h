// The fixture of the sprites tests: the headless drawing back end, an
// application object whose folders lie in a temporary folder, 5 ms ticks
// with Delta 1, and helpers to make pictures and read the recorded draws.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Draw.h"
#include "platform/HeadlessRenderer.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "support/TempDir.h"

class GfxTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The draw calls the game made since the last clearDraws().
  std::vector<platform::DrawCall> draws() const;
  void clearDraws();

  // Writes a PNG of w x h (frames side by side when frames > 1) into the
  // graphics folder and answers its path. Each frame is filled with its own
  // opaque grey (frame index + 1) so draws can be told apart.
  std::string writePicture(const std::string& name, int w, int h, int frames = 1);
  // An opaque white picture made in memory, handle at its top-left corner.
  static platform::ImagePtr memoryImage(int w, int h, int frames = 1);
  // Writes a text file into the temporary folder and answers its path.
  std::string writeFile(const std::string& relativePath, const std::string& bytes);

  testsupport::TempDir dir;
  std::string graphics;  // the game's ImagePath
};

// Checks the drawing state a call was made in.
::testing::AssertionResult drawnWith(const platform::DrawCall& call, int r, int g, int b,
                                     float alpha);
