// The fixture of the sprites tests: the headless game of the shared base
// (drawing back end, application object with its folders in a temporary
// folder, 5 ms ticks with Delta 1, recorded draws) and helpers to make pictures.
#pragma once

#include <string>

#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "support/HeadlessGameTest.h"

using testsupport::drawnWith;

class GfxTest : public testsupport::HeadlessGameTest {
 protected:
  // Writes a PNG of w x h (frames side by side when frames > 1) into the
  // graphics folder and answers its path. Each frame is filled with its own
  // opaque grey (frame index + 1) so draws can be told apart.
  std::string writePicture(const std::string& name, int w, int h, int frames = 1);
  // An opaque white picture made in memory, handle at its top-left corner.
  static platform::ImagePtr memoryImage(int w, int h, int frames = 1);
};
