/*
 * Checks the glow: each Logic moves GlowCounter on by its speed in degrees and sets Glow from the
 * sine of that angle scaled by the depth, counted down from 1 when reverse is set. CheckCounter
 * reports a pass beyond 360, and the two Process calls put a light blend tinted by Glow around
 * what is drawn between them.
 */
#include <cmath>
#include <numbers>

#include "PublisherFixture.h"
#include "publisher/QVGlow.h"

namespace {

class QVGlowTest : public PublisherTest {};

TEST_F(QVGlowTest, ANewGlowDipsFromFullBrightness) {
  QVGlow glow;
  glow.Logic();
  EXPECT_FLOAT_EQ(glow.GlowCounter->Counter, 1);
  // A default glow moves 1 degree a tick at depth 0.3 with reverse set, giving 1 - 0.3 sin 1°.
  EXPECT_NEAR(glow.Glow, 1 - 0.3 * std::sin(std::numbers::pi / 180), 1e-6);
  glow.reverse = 0;
  glow.Logic();
  EXPECT_NEAR(glow.Glow, 0.3 * std::sin(2 * std::numbers::pi / 180), 1e-6);
}

TEST_F(QVGlowTest, CreateSetsSpeedRangeAndDepth) {
  auto glow = QVGlow::Create(90, 0.5f, 0, 360, 7);
  EXPECT_EQ(glow->reverse, 1);
  EXPECT_EQ(glow->GlowCounter->RunOnce, 0);
  glow->Logic();
  EXPECT_FLOAT_EQ(glow->GlowCounter->Counter, 90);
  // At 90° with depth 0.5, Glow is 1 - 0.5 x sin 90° = 0.5; at 180° the sine is 0, and Glow is
  // back at 1.
  EXPECT_FLOAT_EQ(glow->Glow, 0.5f);
  glow->Logic();
  EXPECT_FLOAT_EQ(glow->GlowCounter->Counter, 180);
  EXPECT_NEAR(glow->Glow, 1.0f, 1e-6);
}

TEST_F(QVGlowTest, CheckCounterCountsWraps) {
  auto glow = QVGlow::Create(100, 0.3f, 0, 360, 0);
  std::vector<int> seen;
  for (int i = 0; i < 8; ++i) {
    glow->Logic();
    seen.push_back(glow->CheckCounter());
  }
  // 100, 200, 300, 40, 140, 240, 340, 80
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(glow->numWraps, 2);

  // Reset zeroes the counter, Glow and the wraps, and keeps the speed.
  glow->Reset();
  EXPECT_EQ(glow->numWraps, 0);
  EXPECT_EQ(glow->Glow, 0);
  EXPECT_FLOAT_EQ(glow->GlowCounter->Counter, 0);
  EXPECT_FLOAT_EQ(glow->GlowCounter->Speed, 100);
  EXPECT_EQ(glow->CheckCounter(), 0);
}

TEST_F(QVGlowTest, TheGlowTintsWhatIsDrawnBetweenItsTwoCalls) {
  QVGlow glow;
  glow.Glow = 0.7f;
  platform::setColor(10, 20, 30);
  glow.Process1_StartGlow();
  EXPECT_EQ(platform::getBlend(), platform::Blend::Light);
  int r, g, b;
  platform::getColor(r, g, b);
  // 255 x 0.7 = 178.5, kept as 178 in red and blue; the colour set before the call is replaced.
  EXPECT_EQ(r, 178);
  EXPECT_EQ(b, 178);
  glow.Process2_EndGlow();
  EXPECT_EQ(platform::getBlend(), platform::Blend::Alpha);
  platform::getColor(r, g, b);
  // EndGlow leaves plain white, 255 in each channel.
  EXPECT_EQ(r + g + b, 3 * 255);
}

}  // namespace
