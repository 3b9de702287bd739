// The four particle effects (.par): ten emitter records of 34 little-endian
// values each, emitter 0 first, 1,360 bytes.
#include <cmath>
#include <cstring>

#include "Style.h"
#include "Tool.h"

namespace datatool {

namespace {

// One emitter, with the values a new emitter has (switched off).
struct Emitter {
  float EmitterDelay = 0, EmitterDuration = 10, EmissionRate = 1, EmissionEachFrame = 1;
  float SpeedX = 0, SpeedY = 0, SpeedVarX = 0, SpeedVarY = 0;
  float SizeVar = 0, LaunchSize = 1, Grow = 0, MinSize = 0, MaxSize = 1;
  float Alpha = 1, AlphaVar = 0, AlphaChange = 0;
  float RotationSpeed = 0, RotationVar = 0, RotationStart = 0;
  float StartOffsetX = 0, StartOffsetY = 0, StartOffsetVarX = 0, StartOffsetVarY = 0;
  float ColorChangeR = 0, ColorChangeG = 0, ColorChangeB = 0;
  float LifeTime = 100;
  int32_t RenderType = 3;  // 0 alpha, 1 additive, 2 multiply, 3 off
  int32_t Image = 4;       // frame of particles.png
  float ColorR = 255, ColorG = 255, ColorB = 255;
  float GravityX = 0, GravityY = 0;
};

void putFloat(std::vector<uint8_t>& out, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}
void putInt(std::vector<uint8_t>& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

std::vector<uint8_t> record(const Emitter& e) {
  std::vector<uint8_t> r;
  for (float f : {e.EmitterDelay, e.EmitterDuration, e.EmissionRate, e.EmissionEachFrame,
                  e.SpeedX, e.SpeedY, e.SpeedVarX, e.SpeedVarY, e.SizeVar, e.LaunchSize,
                  e.Grow, e.MinSize, e.MaxSize, e.Alpha, e.AlphaVar, e.AlphaChange,
                  e.RotationSpeed, e.RotationVar, e.RotationStart, e.StartOffsetX,
                  e.StartOffsetY, e.StartOffsetVarX, e.StartOffsetVarY, e.ColorChangeR,
                  e.ColorChangeG, e.ColorChangeB, e.LifeTime}) {
    putFloat(r, f);
  }
  putInt(r, e.RenderType);
  putInt(r, e.Image);
  for (float f : {e.ColorR, e.ColorG, e.ColorB, e.GravityX, e.GravityY}) putFloat(r, f);
  return r;
}

std::vector<uint8_t> effect(const Emitter& first, const Emitter& second) {
  std::vector<uint8_t> bytes;
  Emitter off;
  for (int i = 0; i < 10; ++i) {
    auto r = record(i == 0 ? first : (i == 1 ? second : off));
    bytes.insert(bytes.end(), r.begin(), r.end());
  }
  if (bytes.size() != 1360) fail("a particle effect must be 1,360 bytes");
  return bytes;
}

void colour(Emitter& e, float r, float g, float b) {
  e.ColorR = r;
  e.ColorG = g;
  e.ColorB = b;
}

// The trail of a flying letter: soft glows left behind the letter, shrinking
// and fading, with a few sparkles among them.
std::vector<uint8_t> trail(float r, float g, float b, float sr, float sg, float sb) {
  Emitter glow;
  glow.EmitterDuration = 30;
  glow.EmissionRate = 0;  // one particle per frame
  glow.EmissionEachFrame = 1;
  glow.SpeedVarX = 0.6f;
  glow.SpeedVarY = 0.6f;
  glow.LaunchSize = 0.25f;
  glow.SizeVar = 0.05f;
  glow.Grow = -0.004f;
  glow.MinSize = 0.02f;
  glow.MaxSize = 0.4f;
  glow.Alpha = 0.9f;
  glow.AlphaVar = 0.1f;
  glow.AlphaChange = -0.03f;
  glow.RotationVar = 3;
  glow.StartOffsetVarX = 3;
  glow.StartOffsetVarY = 3;
  glow.LifeTime = 30;
  glow.RenderType = 1;
  glow.Image = 0;
  colour(glow, r, g, b);

  Emitter sparkle;
  sparkle.EmitterDuration = 30;
  sparkle.EmissionRate = 0;
  sparkle.EmissionEachFrame = 3;
  sparkle.LaunchSize = 0.15f;
  sparkle.SizeVar = 0.04f;
  sparkle.SpeedVarX = 0.3f;
  sparkle.SpeedVarY = 0.3f;
  sparkle.AlphaChange = -0.04f;
  sparkle.RotationVar = 6;
  sparkle.StartOffsetVarX = 5;
  sparkle.StartOffsetVarY = 5;
  sparkle.LifeTime = 25;
  sparkle.RenderType = 1;
  sparkle.Image = 2;
  colour(sparkle, sr, sg, sb);
  return effect(glow, sparkle);
}

// The burst where a letter lands: sparkles thrown out and falling a little,
// over a single soft flash.
std::vector<uint8_t> burst(float r, float g, float b, float fr, float fg, float fb) {
  Emitter sparks;
  sparks.EmitterDuration = 2;
  sparks.EmissionRate = 12;  // 13 a frame, three frames
  sparks.EmissionEachFrame = 1;
  sparks.SpeedVarX = 2.5f;
  sparks.SpeedVarY = 2.5f;
  sparks.LaunchSize = 0.2f;
  sparks.SizeVar = 0.05f;
  sparks.Grow = -0.003f;
  sparks.MinSize = 0.02f;
  sparks.MaxSize = 0.3f;
  sparks.Alpha = 1;
  sparks.AlphaChange = -0.02f;
  sparks.RotationVar = 5;
  sparks.GravityY = 0.03f;
  sparks.LifeTime = 50;
  sparks.RenderType = 1;
  sparks.Image = 2;
  colour(sparks, r, g, b);

  Emitter flash;
  flash.EmitterDuration = 0;
  flash.EmissionRate = 0;
  flash.LaunchSize = 0.35f;
  flash.Grow = 0.01f;
  flash.MaxSize = 0.6f;
  flash.AlphaChange = -0.04f;
  flash.LifeTime = 25;
  flash.RenderType = 1;
  flash.Image = 0;
  colour(flash, fr, fg, fb);
  return effect(sparks, flash);
}

// --- the particle pictures: white and grey shapes that the game tints

using namespace style;

Mask glowDisc(int S, float cx, float cy, float r) {
  Mask m(S, S);
  for (int y = 0; y < S; ++y) {
    for (int x = 0; x < S; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
      m(x, y) = d >= 1 ? 0.0f : std::pow(1 - d * d, 2.2f);
    }
  }
  return m;
}

// Frame `i` of the particle sheet, 128 x 128.
Mask particleFrame(int i) {
  const int S = 128;
  const float c = 64;
  switch (i) {
    case 0:  // soft round glow
      return glowDisc(S, c, c, 62);
    case 1:  // small hard dot
      return Mask::of(S, S, circle(c, c, 12));
    case 2:  // four-point sparkle
      return Mask::of(S, S, star(c, c, 60, 7, 4)).blurred(0.8f).plus(glowDisc(S, c, c, 26));
    case 3:  // five-point star
      return Mask::of(S, S, star(c, c + 3, 54, 23, 5)).blurred(1.2f).plus(
          glowDisc(S, c, c, 62).scaled(0.45f));
    case 4:  // ring
      return Mask::of(S, S, outline(circle(c, c, 46), 9)).blurred(1.5f);
    case 5: {  // soft smoke puff
      Mask m(S, S);
      for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
          float n = 0.6f + 0.4f * std::sin(x * 0.11f + std::sin(y * 0.07f) * 3) *
                               std::cos(y * 0.09f + std::sin(x * 0.05f) * 2);
          m(x, y) = n;
        }
      }
      return m.times(glowDisc(S, c, c, 60)).scaled(0.9f);
    }
    case 6: {  // streak
      Mask m = Mask::of(S, S, ellipse(c, c, 60, 7)).blurred(4);
      return m.plus(Mask::of(S, S, ellipse(c, c, 48, 2.5f)));
    }
    case 7:  // plus-shaped twinkle
      return Mask::of(S, S, unite(capsule(c, 8, c, 120, 3), capsule(8, c, 120, c, 3)))
          .blurred(1.2f)
          .plus(glowDisc(S, c, c, 22));
    default:  // small haloed dot
      return Mask::of(S, S, circle(c, c, 9)).plus(glowDisc(S, c, c, 44).scaled(0.45f));
  }
}

platform::Pixmap whiteOf(const Mask& m) {
  Canvas c(m.width(), m.height());
  c.fill(m, solid(hex(0xFFFFFF)));
  return c.pixmap();
}

void makeParticlePictures(Output& out) {
  platform::Pixmap sheet = out.canvasFor("data/graphics/particles.png");
  for (int i = 0; i < 9; ++i) {
    // Grey for the puff, white for the rest: the game tints them.
    platform::Pixmap cell = whiteOf(particleFrame(i));
    if (i == 5) {
      for (auto& p : cell.pixels()) {
        if (p) p = platform::argb(platform::argbA(p), 225, 225, 225);
      }
    }
    sheet.paste(cell, 128 * i, 0);
  }
  out.writePicture("data/graphics/particles.png", sheet);
  {
    const int S = 64;
    Mask m = Mask::of(S, S, star(32, 32, 30, 4, 4)).blurred(0.6f).plus(glowDisc(S, 32, 32, 14));
    out.writePicture("pak/particle1.png", whiteOf(m));
  }
  {
    const int S = 64;
    Mask m = Mask::of(S, S, star(32, 33.5f, 24, 10.5f, 5)).blurred(0.7f).plus(
        glowDisc(S, 32, 32, 31).scaled(0.5f));
    out.writePicture("pak/particle2.png", whiteOf(m));
  }
}

}  // namespace

void makeEffects(Output& out) {
  makeParticlePictures(out);
  out.writeBytes("data/resources/letterfly.par", trail(255, 225, 130, 255, 255, 255));
  out.writeBytes("data/resources/letterfly2.par", trail(130, 200, 255, 200, 235, 255));
  out.writeBytes("data/resources/lettergreen.par", burst(120, 255, 120, 150, 255, 150));
  out.writeBytes("data/resources/lettergreen2.par", burst(255, 215, 90, 255, 235, 150));
}

}  // namespace datatool
