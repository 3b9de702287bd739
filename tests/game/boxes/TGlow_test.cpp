// The pulsing light of the tries line, the board tiles and the phrase tiles.
#include "game/boxes/TGlow.h"

#include <cmath>

#include <gtest/gtest.h>

#include "gfx/TSineCounter.h"
#include "support/HeadlessGameTest.h"

namespace {

class GlowTest : public testsupport::HeadlessGameTest {};

TEST_F(GlowTest, CreateSetsTheCounterAndThePeakAndStartsDark) {
  auto glow = TGlow::Create(0.4f, 0.9f, 0.0f, 360.0f);
  EXPECT_FLOAT_EQ(glow->GlowCounter->Speed, 0.4f);
  EXPECT_FLOAT_EQ(glow->GlowCounter->StartPoint, 0.0f);
  EXPECT_FLOAT_EQ(glow->GlowCounter->EndPoint, 360.0f);
  EXPECT_EQ(glow->GlowCounter->RunOnce, 0);
  EXPECT_FLOAT_EQ(glow->GlowModifier, 0.9f);
  EXPECT_FLOAT_EQ(glow->Glow, 0.0f);
  EXPECT_EQ(glow->CheckCounter(), 0);  // 0 is not above the starting angle 0

  platform::setAlpha(0.6f);
  glow->Process1_StartGlow();
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Light);
  EXPECT_EQ(r + g + b, 0);  // the light pass adds nothing yet
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.6f);
  // Ending the glow puts back white and Alpha blending, so later draws are not lit.
  glow->Process2_EndGlow();
  platform::getColor(r, g, b);
  EXPECT_EQ(platform::getBlend(), platform::Blend::Alpha);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.6f);
}

TEST_F(GlowTest, StrengthIsThePeakTimesTheAbsoluteSine) {
  auto glow = TGlow::Create(0.4f, 0.9f, 0.0f, 360.0f);
  glow->Logic();
  // One Logic moves the counter from 0 by the speed of 0.4 degrees, so Glow is 0.9 x sin(0.4
  // degrees), about 0.00628.
  EXPECT_NEAR(glow->Glow, 0.9f * std::sin(0.4 * M_PI / 180.0), 1e-6);
  // At 270 degrees the sine is -1: the strength is the full peak, and the
  // light pass is grey 229 (0.9 x 255 = 229.5, truncated).
  glow->GlowCounter->Counter = 269.6f;
  // 269.6 plus the speed of 0.4 lands the counter on 270.
  glow->Logic();
  EXPECT_NEAR(glow->Glow, 0.9f, 1e-5);
  glow->Process1_StartGlow();
  int r, g, b;
  platform::getColor(r, g, b);
  EXPECT_EQ(r, 229);
  EXPECT_EQ(g, 229);
  EXPECT_EQ(b, 229);
}

TEST_F(GlowTest, ACounterOverHalfATurnWrapsOncePerPulse) {
  // With a speed of 1.7 and an end of 180, one pulse takes about 106 ticks.
  auto glow = TGlow::Create(1.7f, 0.3f, 0.0f, 180.0f);
  int firstWrapTick = 0;
  for (int tick = 1; tick <= 400; ++tick) {
    glow->Logic();
    // CheckCounter is called after every Logic. This records only the first tick on which it
    // reports a wrap.
    if (glow->CheckCounter() == 1 && firstWrapTick == 0) firstWrapTick = tick;
  }
  EXPECT_EQ(firstWrapTick, 106);  // 106 x 1.7 first reaches 180
  EXPECT_EQ(glow->numWraps, 3);   // 400 x 1.7 = 680 degrees: three wraps of 180
  // After wrapping, the counter is back under the end angle: 680 - 3 x 180 = 140 degrees.
  EXPECT_LT(glow->GlowCounter->Counter, 180.0f);
}

TEST_F(GlowTest, ResetStartsAgainFromTheFirstAngleKeepingPeakAndSpeed) {
  // The first angle is 10 rather than 0, so the test can tell that Reset goes back to the first
  // angle and not to zero.
  auto glow = TGlow::Create(1.7f, 0.3f, 10.0f, 180.0f);
  for (int i = 0; i < 150; ++i) {
    glow->Logic();
    // After 150 ticks the counter has gone 255 degrees from 10, which is past 180, so at least one
    // wrap is counted.
    glow->CheckCounter();
  }
  ASSERT_GT(glow->numWraps, 0);
  auto oldCounter = glow->GlowCounter;
  glow->Reset();
  // Reset makes a new counter object rather than rewinding the old one.
  EXPECT_NE(glow->GlowCounter, oldCounter);
  EXPECT_FLOAT_EQ(glow->GlowCounter->Counter, 10.0f);
  EXPECT_FLOAT_EQ(glow->GlowCounter->StartPoint, 10.0f);
  EXPECT_FLOAT_EQ(glow->GlowCounter->EndPoint, 180.0f);
  EXPECT_FLOAT_EQ(glow->GlowCounter->Speed, 1.7f);
  EXPECT_EQ(glow->GlowCounter->RunOnce, 0);
  EXPECT_EQ(glow->numWraps, 0);
  // lastCounter goes back to 0, not to the first angle of 10.
  EXPECT_FLOAT_EQ(glow->lastCounter, 0.0f);
  EXPECT_FLOAT_EQ(glow->Glow, 0.0f);
  EXPECT_FLOAT_EQ(glow->GlowModifier, 0.3f);
}

TEST_F(GlowTest, StandsStillWithoutLogic) {
  auto glow = TGlow::Create(0.4f, 0.9f, 0.0f, 360.0f);
  for (int i = 0; i < 100; ++i) glow->Logic();
  // After 100 ticks the counter stands at 40 degrees.
  const float kept = glow->Glow;
  // CheckCounter on its own neither moves the counter nor changes Glow.
  glow->CheckCounter();
  EXPECT_EQ(glow->CheckCounter(), 0);
  EXPECT_FLOAT_EQ(glow->Glow, kept);
}

}  // namespace
