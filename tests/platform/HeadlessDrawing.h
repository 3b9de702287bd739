// A fixture for drawing tests: a headless renderer of its own as the current
// renderer, and the drawing globals at their starting values.
#pragma once

#include <gtest/gtest.h>

#include "platform/Collision.h"
#include "platform/Draw.h"
#include "platform/HeadlessRenderer.h"
#include "platform/Image.h"

namespace testsupport {

class HeadlessDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setRenderer(&recorder);
    platform::resetDrawState();
    platform::setImageFont(nullptr);
    platform::setAutoMidHandle(false);
    platform::setMaskColor(0, 0, 0);
    platform::resetCollisions();
  }
  void TearDown() override {
    platform::setRenderer(nullptr);
    platform::setImageFont(nullptr);
    platform::setAutoMidHandle(false);
    platform::setMaskColor(0, 0, 0);
    platform::resetCollisions();
  }

  platform::HeadlessRenderer recorder;
};

}  // namespace testsupport
