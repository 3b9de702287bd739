/*
 * Tests loading, saving, damage rejection, finishing, trails, stop/restart/reset/duplicate and
 * drawing-state restoration of the particle effect. parBytes builds each .par file in memory as
 * ten records of 34 four-byte values, so one record is 136 bytes. The fixture's writeFile puts it
 * on disk, and the tests load it through Load or LoadFX. SetUp installs a nine-frame sprite sheet
 * as ParticleSprites, which covers image indices 0 to 8, and TearDown clears it before the base
 * fixture tears down. Paths load both with and without the "littleendian::" prefix.
 */
#include "gfx/raraz_particle_engine/TRarazParticleFX.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "GfxFixture.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace {

// Ten records; emitter i gets recognisable values.
std::vector<uint8_t> parBytes(int renderTypeOn, int emittersOn) {
  std::vector<uint8_t> bytes;
  // Appends the four bytes of a 32-bit value in host order; every value in the record is exactly
  // four bytes.
  auto put = [&bytes](const void* v) {
    const uint8_t* b = static_cast<const uint8_t*>(v);
    bytes.insert(bytes.end(), b, b + 4);
  };
  // Ten records of 34 values give 340 values, or 1360 bytes.
  for (int i = 0; i < 10; ++i) {
    for (int v = 0; v < 34; ++v) {
      if (v == 27) {
        // Emitters from emittersOn upward get render type 3, which the tests treat as an emitter
        // that draws nothing and counts as finished.
        int32_t type = i < emittersOn ? renderTypeOn : 3;
        put(&type);
      } else if (v == 28) {
        // Image cycles 0 to 8, matching the nine frames of the sheet from SetUp.
        int32_t image = i % 9;
        put(&image);
      } else {
        // Value 1 (emission window) is 10 and value 26 (life) is 20; any other value encodes its
        // record and index, e.g. emitter 2, value 8 gives 208 / 64 = 3.25.
        float f = v == 1 ? 10.0f : v == 26 ? 20.0f : float(i * 100 + v) / 64.0f;
        if (v == 2) f = 0;   // one particle per frame
        if (v == 3) f = 1;   // every frame
        if (v == 0) f = 0;   // no delay
        put(&f);
      }
    }
  }
  return bytes;
}

}  // namespace

class ParticleFXTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    // Nine frames, one for each image index parBytes can write.
    ParticleSprites = memoryImage(128, 128, 9);
  }
  void TearDown() override {
    ParticleSprites = nullptr;
    GfxTest::TearDown();
  }
  std::string writePar(const std::string& name, const std::vector<uint8_t>& bytes) {
    return writeFile(name, std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(ParticleFXTest, AllOffDrawsNothingAndIsFinished) {
  auto path = writePar("off.par", parBytes(0, 0));
  // The second argument becomes LoopFX (0 here, 1 in the next test).
  auto fx = TRarazParticleFX::Load("littleendian::" + path, 0);
  // Still running, yet already finished, because every emitter is off.
  EXPECT_EQ(fx->Running, 1);
  EXPECT_EQ(fx->Finished(), 1);
  fx->Render(1, 1);
  EXPECT_TRUE(draws().empty());
}

TEST_F(ParticleFXTest, LoadsTheRecordOrder) {
  auto fx = TRarazParticleFX::Load(writePar("a.par", parBytes(1, 10)), 1);
  // Emitter 2 stores value v as (200 + v) / 64, so each expectation pins a field to its index in
  // the record.
  const TEmitter& e = fx->Emitter[2];
  EXPECT_FLOAT_EQ(e.SizeVar, (200 + 8) / 64.0f);
  EXPECT_FLOAT_EQ(e.LaunchSize, (200 + 9) / 64.0f);
  EXPECT_FLOAT_EQ(e.ColorChangeR, (200 + 23) / 64.0f);
  EXPECT_EQ(e.RenderType, 1);
  // 2 % 9 gives image 2.
  EXPECT_EQ(e.Image, 2);
  EXPECT_FLOAT_EQ(e.ColorR, (200 + 29) / 64.0f);
  EXPECT_FLOAT_EQ(e.GravityY, (200 + 33) / 64.0f);
  EXPECT_FLOAT_EQ(e.X, 220);  // positions are not stored
  EXPECT_EQ(fx->LoopFX, 1);
}

// Saving writes only file values, so moving the effect first changes nothing in the bytes; the
// reload shows X back at 220, not 5.
TEST_F(ParticleFXTest, SaveAndLoadGiveTheSameBytes) {
  auto bytes = parBytes(2, 4);
  auto fx = TRarazParticleFX::Load(writePar("in.par", bytes), 0);
  fx->MoveTo(5, 6);
  std::string out = dir.file("out.par");
  fx->SaveFX("littleendian::" + out);
  auto written = platform::readFile(out);
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, bytes);
  auto again = TRarazParticleFX::Load(out, 0);
  EXPECT_FLOAT_EQ(again->Emitter[0].X, 220);
}

TEST_F(ParticleFXTest, BadSourcesRaiseErrors) {
  try {
    TRarazParticleFX::Load(dir.file("absent.par"), 0);
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Could not load Particle FX");
  }

  auto bytes = parBytes(0, 10);
  // 136 bytes is the whole first record; the 8 more bytes are values 0 and 1 of the second.
  bytes.resize(136 + 8);  // one record and two values
  TRarazParticleFX fx;
  EXPECT_THROW(fx.LoadFX(writePar("short.par", bytes)), platform::RuntimeError);
  EXPECT_EQ(fx.Emitter[0].RenderType, 0);  // what was read stays read
  // Value 1 of emitter 1 was inside the truncated data and took the file's 10.
  EXPECT_FLOAT_EQ(fx.Emitter[1].EmitterDuration, 10);
  // The file holds 0 at value 2, so seeing 1 shows the read stopped before it.
  EXPECT_FLOAT_EQ(fx.Emitter[1].EmissionRate, 1);  // not reached

  // Saving: the old file is kept whole when the new one cannot be written.
  std::string target = writePar("keep.par", parBytes(0, 1));
  // Removing write permission from the test folder makes writing the new file fail.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
  // Some environments ignore folder permissions, so the save error is checked only when a probe
  // write really fails.
  bool readOnly = !std::ofstream(dir.file("probe")).good();
  if (readOnly) {
    try {
      fx.SaveFX(target);
      FAIL();
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()), "Could not save Particle FX");
    }
  }
  // Permissions are restored before the target is read back and before the fixture cleans up; the
  // target must still hold its original bytes.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(*platform::readFile(target), parBytes(0, 1));
  EXPECT_THROW(fx.SaveFX(dir.file("no/such/folder/x.par")), platform::RuntimeError);
}

// Infinite or huge times, rates or sizes in an effect file: refused as
// damaged; values the game's own effects use load as before.
TEST_F(ParticleFXTest, ValuesThatAreNotFiniteOrHugeAreDamage) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int value;  // index in the record
    float f;
  } cases[] = {{26, inf}, {1, inf}, {2, 1e30f}, {0, -inf},
               {13, std::numeric_limits<float>::quiet_NaN()}, {32, 2e6f}};
  for (const Case& c : cases) {
    auto bytes = parBytes(1, 10);
    // 136 * 4 bytes skips four whole records, so the bad value lands in emitter 4.
    std::memcpy(bytes.data() + 136 * 4 + 4 * c.value, &c.f, 4);
    TRarazParticleFX fx;
    try {
      fx.LoadFX(writePar("bad.par", bytes));
      ADD_FAILURE() << "value " << c.value << " = " << c.f << " was taken";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()), "Damaged Particle FX") << c.value;
    }
  }
  // Only the first emitter's life is set, to exactly MAX_FILE_VALUE, which shows that the limit
  // itself is accepted.
  auto fine = parBytes(1, 10);
  const float big = TRarazParticleFX::MAX_FILE_VALUE;
  std::memcpy(fine.data() + 4 * 26, &big, 4);
  TRarazParticleFX fx;
  EXPECT_NO_THROW(fx.LoadFX(writePar("fine.par", fine)));
  EXPECT_FLOAT_EQ(fx.Emitter[0].LifeTime, big);
}

TEST_F(ParticleFXTest, NineOfTenFinishedIsFinished) {
  struct Case {
    int on;
    uint8_t finishedAtOnce;
  } cases[] = {{0, 1}, {1, 1}, {2, 0}, {10, 0}};
  for (const Case& c : cases) {
    auto fx = TRarazParticleFX::Load(writePar("n.par", parBytes(0, c.on)), 0);
    EXPECT_EQ(fx->Finished(), c.finishedAtOnce) << c.on;
    // 31 ticks is one past the emission window plus the particle life, so every emitted particle
    // has died.
    for (int i = 0; i < 31; ++i) fx->Render(1, 1);  // window 10, life 20
    EXPECT_EQ(fx->Finished(), 1) << c.on;
  }
  // LoopFX 1 keeps emitting, so after 100 ticks the effect is neither finished nor empty.
  auto looping = TRarazParticleFX::Load(writePar("l.par", parBytes(0, 10)), 1);
  for (int i = 0; i < 100; ++i) looping->Render(1, 1);
  EXPECT_EQ(looping->Finished(), 0);
  EXPECT_FALSE(looping->Emitter[0].Particles.empty());
}

TEST_F(ParticleFXTest, MovingLeavesATrail) {
  auto fx = TRarazParticleFX::Load(writePar("t.par", parBytes(0, 1)), 0);
  TEmitter& e = fx->Emitter[0];
  // Zero speeds, offsets and gravity keep each particle exactly where it was emitted.
  e.SpeedX = e.SpeedY = e.SpeedVarX = e.SpeedVarY = 0;
  e.StartOffsetX = e.StartOffsetY = e.StartOffsetVarX = e.StartOffsetVarY = 0;
  e.GravityX = e.GravityY = 0;
  fx->MoveTo(100, 100);
  fx->Render(1, 1);
  fx->MoveTo(200, 100);
  clearDraws();
  // One particle is emitted per frame: the old one stays at 100 and the new one appears at 200,
  // drawn oldest first.
  fx->Render(1, 1);
  auto d = draws();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_FLOAT_EQ(d[0].x, 100);
  EXPECT_FLOAT_EQ(d[1].x, 200);
}

TEST_F(ParticleFXTest, StopRestartResetAndDuplicate) {
  auto fx = TRarazParticleFX::Load(writePar("s.par", parBytes(0, 2)), 0);
  fx->MoveTo(300, 200);
  for (int i = 0; i < 3; ++i) fx->Render(1, 1);
  size_t alive = fx->Emitter[0].Particles.size();
  // After Stop, Render draws nothing and the frame clock stays at 3.
  fx->Stop();
  clearDraws();
  fx->Render(1, 1);
  EXPECT_TRUE(draws().empty());
  EXPECT_EQ(fx->Emitter[0].Frame, 3);
  // Restart rewinds the clock but keeps the live particles.
  fx->Restart();
  EXPECT_EQ(fx->Emitter[0].Frame, 0);
  EXPECT_EQ(fx->Emitter[0].Particles.size(), alive);

  // The copy takes position and settings but starts with no particles and frame 0.
  auto copy = TRarazParticleFX::DuplicateFrom(*fx);
  EXPECT_FLOAT_EQ(copy->Emitter[1].X, 300);
  EXPECT_FLOAT_EQ(copy->Emitter[1].LaunchSize, fx->Emitter[1].LaunchSize);
  EXPECT_EQ(copy->Emitter[1].RenderType, 0);
  EXPECT_TRUE(copy->Emitter[1].Particles.empty());
  EXPECT_EQ(copy->Emitter[1].Frame, 0);

  fx->Render(1, 1);
  // Reset empties the particles but keeps the clock, which is 1 after the one Render since
  // Restart.
  fx->Reset();
  EXPECT_TRUE(fx->Emitter[0].Particles.empty());
  EXPECT_EQ(fx->Emitter[0].Frame, 1);
  fx->Render(1, 1);  // emission goes on where the clock was
  EXPECT_EQ(fx->Emitter[0].Particles.size(), 1u);
}

TEST_F(ParticleFXTest, RenderRestoresTheDrawingState) {
  auto fx = TRarazParticleFX::Load(writePar("r.par", parBytes(1, 10)), 0);
  // Render must bring back the caller's colour, alpha, scale and rotation even though it changed
  // them while drawing.
  platform::setColor(9, 8, 7);
  platform::setAlpha(0.5f);
  platform::setScale(2, 3);
  platform::setRotation(15);
  fx->Render(1, 1);
  EXPECT_FALSE(draws().empty());
  int r, g, b;
  platform::getColor(r, g, b);
  float sx, sy;
  platform::getScale(sx, sy);
  EXPECT_EQ(r, 9);
  EXPECT_FLOAT_EQ(platform::getAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(sy, 3);
  EXPECT_FLOAT_EQ(platform::getRotation(), 15);
}
