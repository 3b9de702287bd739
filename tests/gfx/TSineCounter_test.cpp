/*
 * Tests TSineCounter: wrapping that keeps the overshoot in both directions, run-once stopping,
 * reinitialising, and the default constructor under a changed Delta. Also tests TShadow: the
 * text-shadow globals it sets, the drawing state that Apply and Restore leave behind, and copying
 * one shadow into another.
 */
#include "gfx/TSineCounter.h"

#include <cmath>
#include <numbers>

#include "GfxFixture.h"
#include "core/TFixedRateLogic.h"
#include "util/TShadow.h"
#include "util/ccText.h"

namespace {
// Converts degrees to radians in double precision, matching the counter's sine.
float sinDeg(float d) { return float(std::sin(d * std::numbers::pi / 180.0)); }
}  // namespace

using SineCounterTest = GfxTest;

TEST_F(SineCounterTest, WrapKeepsTheOvershoot) {
  auto c = TSineCounter::Create(0, 360, 1, 0);
  // 359.5 + 1 = 360.5 wraps to 0.5, not 0, and ratio becomes the sine of the new angle.
  c->SetCounter(359.5f);
  EXPECT_EQ(c->Manage(), 1);
  EXPECT_NEAR(c->Counter, 0.5f, 1e-4f);
  EXPECT_NEAR(c->ratio, sinDeg(0.5f), 1e-6f);
}

TEST_F(SineCounterTest, NegativeSpeedWrapsAtTheStart) {
  auto c = TSineCounter::Create(0, 360, -1, 0);
  // 0.5 - 1 = -0.5 wraps to 359.5.
  c->SetCounter(0.5f);
  c->Manage();
  EXPECT_NEAR(c->Counter, 359.5f, 1e-4f);
}

TEST_F(SineCounterTest, RunOnceStopsAtItsEnd) {
  // Speed 40 from 0: 40, 80, then 120 is clamped to the end point 90, where the counter stops with
  // a ratio of sin 90 = 1.
  auto c = TSineCounter::Create(0, 90, 40, 1);
  std::vector<float> seen;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(c->Manage(), 1);
    seen.push_back(c->Counter);
  }
  EXPECT_EQ(seen, (std::vector<float>{40, 80, 90}));
  EXPECT_EQ(c->Active, 0);
  EXPECT_FLOAT_EQ(c->ratio, 1.0f);
  EXPECT_EQ(c->Manage(), 0);
  EXPECT_FLOAT_EQ(c->Counter, 90);

  // Init resets the angle but leaves a stopped counter stopped.
  c->Init(10, 90, 40, 1);
  EXPECT_FLOAT_EQ(c->Counter, 10);
  // Ratio is set to 0 rather than to sin 10.
  EXPECT_FLOAT_EQ(c->ratio, 0);
  EXPECT_EQ(c->Active, 0);
}

TEST_F(SineCounterTest, PlainConstructorRunsAWholeTurnAtOneDegree) {
  TSineCounter c;
  // Delta scales the speed: the default 1 degree per tick times 0.5.
  Delta = 0.5f;
  c.Manage();
  EXPECT_FLOAT_EQ(c.Counter, 0.5f);
  EXPECT_FLOAT_EQ(c.EndPoint, 360);
}

TEST_F(SineCounterTest, ShadowSetsTextShadowAndDrawingState) {
  auto s = TShadow::Create(2, 3, 0.25f);
  s->ApplyToText();
  EXPECT_FLOAT_EQ(ccShadowTextDepthX, 2);
  EXPECT_FLOAT_EQ(ccShadowTextDepthY, 3);
  EXPECT_FLOAT_EQ(ccShadowTextAlpha, 0.25f);

  platform::setColor(10, 20, 30);
  // Apply draws in black at the shadow's alpha.
  s->Apply();
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(r + g + b, 0);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.25f);
  s->Restore();  // white at 1, not the colour set before
  platform::getColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 1);

  TShadow copy;
  copy.Copy(*s);
  EXPECT_FLOAT_EQ(copy.Y, 3);
}
