/*
 * Tests TEmitter. Each Render moves, ages and draws the live particles from the shared
 * ParticleSprites sheet and, inside the emission window, adds new ones. The fixture supplies a
 * nine-frame 128 x 128 white sheet with centred handles and an emitter set to alpha rendering. A
 * new emitter left at its defaults draws nothing and adds nothing. The tests read the emitter's
 * public fields and the recorded draws.
 */
#include "gfx/raraz_particle_engine/TEmitter.h"

#include "GfxFixture.h"
#include "platform/ImageCodec.h"

class EmitterTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    ParticleSprites = memoryImage(128, 128, 9);
    ParticleSprites->midHandle();
    e.RenderType = TEmitter::RENDER_ALPHA;
  }
  void TearDown() override {
    ParticleSprites = nullptr;
    GfxTest::TearDown();
  }
  // Births on each of the first n renders.
  std::vector<int> births(int renders, uint8_t emit = 1) {
    std::vector<int> out;
    for (int i = 0; i < renders; ++i) {
      size_t before = e.Particles.size();
      e.Render(1, emit);
      out.push_back(int(e.Particles.size() - before));
    }
    return out;
  }
  TEmitter e;
};

TEST_F(EmitterTest, NewEmitterIsOff) {
  TEmitter off;
  off.Render(1, 1);
  EXPECT_EQ(off.Frame, 0);
  EXPECT_TRUE(off.Particles.empty());
  EXPECT_TRUE(draws().empty());
}

TEST_F(EmitterTest, DefaultsEmitTwentyAndFinishAfter110) {
  // Renders 1 to 10 add 2 particles each and the 11th adds none. Finished turns 1 only on the
  // render after frame 110, once the last two particles have died.
  std::vector<int> want(10, 2);
  want.push_back(0);
  EXPECT_EQ(births(11), want);
  EXPECT_EQ(e.Particles.size(), 20u);
  while (e.Frame < 110) e.Render(1, 1);
  EXPECT_EQ(e.Finished(), 0);
  e.Render(1, 1);
  EXPECT_EQ(e.Finished(), 1);
  EXPECT_TRUE(e.Particles.empty());  // the last two were born on frame 10
}

TEST_F(EmitterTest, EmissionRates) {
  struct Case {
    float rate;
    int born;
  } cases[] = {{1, 2}, {0.5f, 1}, {2.9f, 3}, {-1, 0}, {1e30f, TEmitter::MAX_BIRTHS_PER_FRAME}};
  for (const Case& c : cases) {
    TEmitter em;
    em.RenderType = TEmitter::RENDER_ADD;
    em.EmissionRate = c.rate;
    em.Render(1, 1);
    EXPECT_EQ(int(em.Particles.size()), c.born) << "rate " << c.rate;
  }
}

// Particles that never die from an emitter that never stops: the live ones
// stay at the cap, and births resume as soon as some die.
TEST_F(EmitterTest, LiveParticlesAreCapped) {
  e.EmissionRate = 999;
  e.EmitterDuration = 1e6f;
  e.LifeTime = 1e6f;
  for (int i = 0; i < 30; ++i) e.Render(1, 1);
  EXPECT_EQ(int(e.Particles.size()), TEmitter::MAX_LIVE_PARTICLES);
  e.LifeTime = 20;  // all of them are older: no room for births, then all die
  e.Render(1, 1);
  EXPECT_TRUE(e.Particles.empty());
  e.Render(1, 1);
  // With no particles left, the next render adds the per-frame cap again, since the 999 rate is
  // held there.
  EXPECT_EQ(int(e.Particles.size()), TEmitter::MAX_BIRTHS_PER_FRAME);
}

TEST_F(EmitterTest, EmissionWindowAndEveryNthFrame) {
  struct Case {
    float delay, duration, each;
    std::vector<int> emittingFrames;
  } cases[] = {
      {0, 10, 3, {3, 6, 9}},
      {0, 3, 0, {1, 2, 3}},
      {5, 0, 1, {5}},
      {2, 2, 2, {2, 4}},
  };
  for (const Case& c : cases) {
    TEmitter em;
    em.RenderType = TEmitter::RENDER_ALPHA;
    em.EmitterDelay = c.delay;
    em.EmitterDuration = c.duration;
    em.EmissionEachFrame = c.each;
    em.EmissionRate = 0;
    std::vector<int> frames;
    for (int i = 0; i < 15; ++i) {
      size_t before = em.Particles.size();
      em.Render(1, 1);
      if (em.Particles.size() > before) frames.push_back(em.Frame);
    }
    EXPECT_EQ(frames, c.emittingFrames) << "each " << c.each << " delay " << c.delay;
  }
}

TEST_F(EmitterTest, EmissionOffStillMovesAgesAndRemoves) {
  e.LifeTime = 3;
  e.SpeedX = 2;
  e.EmissionRate = 0;
  e.Render(1, 1);
  ASSERT_EQ(e.Particles.size(), 1u);
  for (int i = 0; i < 3; ++i) {
    size_t before = e.Particles.size();
    e.Render(1, 0);
    EXPECT_LE(e.Particles.size(), before);  // none born
  }
  EXPECT_EQ(e.Frame, 4);
  EXPECT_TRUE(e.Particles.empty());  // drawn LifeTime + 1 = 4 times
  EXPECT_EQ(draws().size(), 4u);
  // The default x is 220, and the particle moved 4 times by 2.
  EXPECT_FLOAT_EQ(draws().back().x, 220 + 8);
}

TEST_F(EmitterTest, ParticleIsDrawnWithItsOwnState) {
  e.EmissionRate = 0;
  e.SpeedX = 3;
  e.SpeedY = -1;
  e.GravityY = 0.5f;
  e.ColorR = 300;
  e.ColorG = 100.7f;
  e.ColorB = -5;
  e.Alpha = 0.6f;
  e.AlphaChange = -0.1f;
  e.RotationStart = 10;
  e.RotationSpeed = 5;
  e.LaunchSize = 0.5f;
  e.Image = 2;
  platform::setColor(1, 2, 3);
  platform::setAlpha(0.3f);
  e.Render(2, 1);
  e.Render(2, 0);
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].frame, 2);
  // Render's first argument scales each step: x is 220 + 3 x 2 and y is 330 - 1 x 2.
  EXPECT_FLOAT_EQ(d[0].x, 226);  // moved once before its first draw
  EXPECT_FLOAT_EQ(d[0].y, 328);
  // Colour values are held to 0..255 and truncated: 300 becomes 255, 100.7 becomes 100 and -5
  // becomes 0.
  EXPECT_TRUE(drawnWith(d[0], 255, 100, 0, 0.6f));
  EXPECT_FLOAT_EQ(d[0].rotation, 10);
  EXPECT_FLOAT_EQ(d[0].scaleX, 0.5f);
  EXPECT_FLOAT_EQ(d[1].y, 328 + 0 * 2);  // dy -1 + gravity 1 = 0
  // At the second draw, alpha is 0.6 - 0.1 x 2 and rotation is 10 + 5 x 2.
  EXPECT_FLOAT_EQ(d[1].alpha, 0.4f);
  EXPECT_FLOAT_EQ(d[1].rotation, 20);
  EXPECT_EQ(d[0].blend, platform::Blend::Alpha);

  int r, g, b;
  platform::getColor(r, g, b);
  // The colour (1, 2, 3) and alpha 0.3 set before the renders are back in force.
  EXPECT_EQ(r + g + b, 6);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.3f);
}

TEST_F(EmitterTest, BlendModesAndRestore) {
  struct Case {
    int type;
    platform::Blend blend;
  } cases[] = {{0, platform::Blend::Alpha},
               {1, platform::Blend::Light},
               {2, platform::Blend::Shade},
               {7, platform::Blend::Solid}};  // unknown: the mode in force
  for (const Case& c : cases) {
    clearDraws();
    TEmitter em;
    em.RenderType = c.type;
    platform::setBlend(platform::Blend::Solid);
    em.Render(1, 1);
    ASSERT_FALSE(draws().empty());
    EXPECT_EQ(draws()[0].blend, c.blend) << c.type;
    EXPECT_EQ(platform::getBlend(), platform::Blend::Solid);
  }
}

TEST_F(EmitterTest, ZoomIsHeldToItsBoundsBeforeEachDraw) {
  e.EmissionRate = 0;
  e.LaunchSize = 0.1f;
  e.MinSize = 0.5f;
  e.MaxSize = 0.8f;
  e.Grow = 0.5f;
  e.Render(1, 1);
  e.Render(1, 1);
  auto d = draws();
  ASSERT_EQ(d.size(), 3u);
  // LaunchSize 0.1 is raised to MinSize 0.5 at the first draw; the second draw is that same
  // particle after growing.
  EXPECT_FLOAT_EQ(d[0].scaleX, 0.5f);
  EXPECT_FLOAT_EQ(d[1].scaleX, 0.8f);  // 1.0 after growing, held
}

TEST_F(EmitterTest, SpreadsStayWithinTheirMagnitude) {
  e.EmissionRate = 99;
  e.SpeedVarX = -2;
  e.StartOffsetVarY = 10;
  // Delta 0 keeps the particles where they were born, and the negative variance spreads them by
  // its magnitude.
  e.Render(0, 1);
  bool spread = false;
  for (const auto& p : e.Particles) {
    EXPECT_LE(std::abs(p.dx), 2.0f);
    EXPECT_LE(std::abs(p.y - 330), 10.0f);
    EXPECT_FLOAT_EQ(p.dy, 0);
    spread = spread || p.dx != 0;
  }
  EXPECT_TRUE(spread);
}

TEST_F(EmitterTest, MissingSheetOrFrameOutsideItDrawsNothing) {
  e.LifeTime = 2;
  e.SpeedX = 1;
  e.Image = 9;
  // Frame 9 lies outside the sheet's frames 0..8, so nothing is drawn, though both particles live.
  e.Render(1, 1);
  EXPECT_TRUE(draws().empty());
  EXPECT_EQ(e.Particles.size(), 2u);
  ParticleSprites = nullptr;
  e.Image = 0;
  e.Render(1, 0);
  e.Render(1, 0);
  EXPECT_TRUE(draws().empty());
  EXPECT_TRUE(e.Particles.empty());  // they aged and died all the same
}

TEST_F(EmitterTest, LoopResetAndClock) {
  e.EmitterDuration = 2;
  for (int i = 0; i < 2; ++i) e.Render(1, 1);
  e.Loop();
  // Loop inside the 2-frame window keeps Frame as it is. Once a render has passed the window, Loop
  // goes back to 0 and the window opens again.
  EXPECT_EQ(e.Frame, 2);  // the window's last frame
  e.Render(1, 1);
  e.Loop();
  EXPECT_EQ(e.Frame, 0);
  size_t alive = e.Particles.size();
  e.Render(1, 1);  // the window opens again
  EXPECT_EQ(e.Particles.size(), alive + 2);
  e.Reset();
  EXPECT_TRUE(e.Particles.empty());
  EXPECT_EQ(e.Frame, 1);
}

TEST_F(EmitterTest, SheetLoadsNineCentredCells) {
  platform::Pixmap sheet(384, 384, 0xFFFFFFFFu);
  // A 384 x 384 sheet becomes nine 128 x 128 cells with centre handles at 64; a missing file
  // leaves the sheet null.
  ASSERT_TRUE(platform::savePng(sheet, graphics + "particles.png"));
  TRarazParticle::SetImage(graphics + "particles.png");
  ASSERT_TRUE(ParticleSprites);
  EXPECT_EQ(ParticleSprites->frameCount(), 9);
  EXPECT_FLOAT_EQ(ParticleSprites->handleX(), 64);
  TRarazParticle::SetImage(graphics + "absent.png");
  EXPECT_EQ(ParticleSprites, nullptr);
}
