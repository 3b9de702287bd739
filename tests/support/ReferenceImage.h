// Compares a picture read back from the screen with a small reference PNG
// kept under tests/, within a tolerance. With QUILL_UPDATE_REFERENCES=1 in the
// environment the reference is written anew from the picture (and the check
// passes); a mismatch leaves the picture beside the build as <name>.actual.png.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"

namespace testsupport {

// relativePath: below the tests folder, e.g. "gfx/data/ref/scene.png".
// A pixel differs when one channel is off by more than channelTolerance; the
// check fails when more than maxBadFraction of the pixels differ.
inline ::testing::AssertionResult matchesReference(const platform::Pixmap& actual,
                                                   const std::string& relativePath,
                                                   int channelTolerance = 24,
                                                   double maxBadFraction = 0.005) {
  const std::string path = std::string(QUILL_TEST_SOURCE_DIR) + "/" + relativePath;
  const char* update = std::getenv("QUILL_UPDATE_REFERENCES");
  if (update != nullptr && std::string(update) == "1") {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!platform::savePng(actual, path, false))
      return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "reference rewritten";
  }
  auto reference = platform::loadPixmap(path);
  auto keepActual = [&]() {
    std::string out = std::string(QUILL_BIN_DIR) + "/../" +
                      std::filesystem::path(relativePath).stem().string() + ".actual.png";
    platform::savePng(actual, out, false);
    return out;
  };
  if (!reference)
    return ::testing::AssertionFailure()
           << "no reference " << path << " (run with QUILL_UPDATE_REFERENCES=1); picture in "
           << keepActual();
  if (reference->width() != actual.width() || reference->height() != actual.height())
    return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                         << ", reference " << reference->width() << "x"
                                         << reference->height();
  long bad = 0;
  int worstX = -1, worstY = -1, worst = 0;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      uint32_t a = actual.read(x, y), r = reference->read(x, y);
      int d = std::max({std::abs(platform::argbR(a) - platform::argbR(r)),
                        std::abs(platform::argbG(a) - platform::argbG(r)),
                        std::abs(platform::argbB(a) - platform::argbB(r))});
      if (d > channelTolerance) ++bad;
      if (d > worst) {
        worst = d;
        worstX = x;
        worstY = y;
      }
    }
  }
  const long allowed = long(maxBadFraction * actual.width() * actual.height());
  if (bad > allowed)
    return ::testing::AssertionFailure()
           << bad << " pixels differ from " << path << " (allowed " << allowed
           << "); worst by " << worst << " at " << worstX << "," << worstY << "; picture in "
           << keepActual();
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
