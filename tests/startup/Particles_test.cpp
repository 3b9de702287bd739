// The pointer's sparkle trail and the victory star bursts.
#include <gtest/gtest.h>

#include "core/GameFixture.h"
#include "core/TFixedRateLogic.h"
#include "gfx/TParticleList.h"
#include "gui/TMousePointer.h"
#include "startup/Particles.h"
#include "util/TColor.h"

namespace {

class ParticlesTest : public testsupport::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // One picture serves both as the pointer's sparkle and as the image of every burst.
    picture = std::make_shared<TGameImage>();
    PointerParticle = picture;
    // A fresh list for each test; TearDown clears both globals again.
    VictoryParticles = std::make_shared<TParticleList>();
  }
  void TearDown() override {
    VictoryParticles = nullptr;
    PointerParticle = nullptr;
    GameFixture::TearDown();
  }
  TGameImagePtr picture;
};

TEST_F(ParticlesTest, ABurstIsScaledByTheParticleSetting) {
  struct {
    int count, percent, stars;
  } cases[] = {{50, 100, 50}, {50, 50, 25}, {50, 0, 0}, {1, 99, 0}, {50, 80, 40}};
  for (const auto& c : cases) {
    VictoryParticles->Clear();
    Game->Particles = c.percent;
    VictoryParticlesMake(300.7f, 200.2f, picture, c.count);
    EXPECT_EQ(VictoryParticles->Count(), c.stars) << c.count << " at " << c.percent << "%";
  }
  // The loop's last case left 40 stars in the list.
  auto star = VictoryParticles->First();
  ASSERT_TRUE(star);
  // Positions are cut to whole pixels: 300.7 becomes 300 and 200.2 becomes 200.
  EXPECT_EQ(star->x, 300.0f);
  EXPECT_EQ(star->y, 200.0f);
  ASSERT_TRUE(star->Color);
  EXPECT_GE(star->Color->R, 100);
  EXPECT_LE(star->Color->B, 255);
  EXPECT_EQ(star->Color->Alpha, 1.0f);
  // No list, no stars.
  VictoryParticles = nullptr;
  // Without a list to hold it, no particle is made.
  EXPECT_EQ(VictoryParticleMake(1, 1, picture), nullptr);
}

TEST_F(ParticlesTest, OneSparkleEveryFifteenTicksOfLogicTime) {
  TMousePointer& mouse = *GameMousePointer();
  mouse.x = 100;
  mouse.y = 200;
  mouse.w = 24;
  mouse.h = 32;
  // The first comes at once; then one each time 15 ticks have run out.
  struct {
    float delta;
    int calls;
    int sparkles;
  } cases[] = {{1.0f, 150, 11}, {0.5f, 300, 11}, {0.25f, 61, 2}, {1.0f, 14, 1}, {1.0f, 15, 2}};
  for (const auto& c : cases) {
    mouse.ParticleList->Clear();
    mouse.SparkleCounter = 0;
    Game->FixedRateLogic->SetDelta(c.delta);
    for (int i = 0; i < c.calls; ++i) PointerParticles();
    EXPECT_EQ(mouse.ParticleList->Count(), c.sparkles) << c.delta << " x " << c.calls;
  }
  // Within the pointer picture's sparkle range.
  mouse.ParticleList->Clear();
  // With a delta of 15, every call runs out one interval, so 200 calls give 200 sparkles.
  Game->FixedRateLogic->SetDelta(15.0f);
  for (int i = 0; i < 200; ++i) PointerParticles();
  ASSERT_EQ(mouse.ParticleList->Count(), 200);
  mouse.ParticleList->ForEach([](TParticle& p) {
    // x falls within 1..4 and y within 1..7 of the pointer's corner, each shifted up and left by
    // 5.
    EXPECT_GE(p.x, 100 + 1 - 5);
    EXPECT_LE(p.x, 100 + 4 - 5);
    EXPECT_GE(p.y, 200 + 1 - 5);
    EXPECT_LE(p.y, 200 + 7 - 5);
  });
}

TEST_F(ParticlesTest, ASmallPointerPictureStillPlacesItsSparkles) {
  TMousePointer& mouse = *GameMousePointer();
  mouse.x = 50;
  mouse.y = 50;
  mouse.w = 10;
  mouse.h = 10;
  // Even a 10 x 10 picture gives one sparkle per call at this delta.
  Game->FixedRateLogic->SetDelta(15.0f);
  for (int i = 0; i < 50; ++i) PointerParticles();
  EXPECT_EQ(mouse.ParticleList->Count(), 50);
}

}  // namespace
