// The four particle effects (.par): ten emitter records of 34 little-endian
// values each, emitter 0 first, 1,360 bytes.
#include <cmath>
#include <cstring>

#include "Particles.h"
#include "Style.h"
#include "Tool.h"

namespace datatool {

namespace {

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

std::vector<uint8_t> file(const std::vector<Emitter>& emitters) {
  std::vector<uint8_t> bytes;
  for (const Emitter& e : emitters) {
    auto r = record(e);
    bytes.insert(bytes.end(), r.begin(), r.end());
  }
  if (bytes.size() != 1360) fail("a particle effect must be 1,360 bytes");
  return bytes;
}

std::vector<Emitter> effect(const Emitter& first, const Emitter& second) {
  std::vector<Emitter> all(10);
  all[0] = first;
  all[1] = second;
  return all;
}

void colour(Emitter& e, float r, float g, float b) {
  e.ColorR = r;
  e.ColorG = g;
  e.ColorB = b;
}

// The game renders effects once a frame with its last tick's share as the
// speed factor, about 0.3 to 0.5 at 60 frames a second, while counts and
// lives are in frames: fades are set so a particle is nearly gone by the end
// of its life at those factors, and sooner (never with a pop) at 1.

// The trail of a flying letter: soft glows left behind the letter, shrinking
// and fading, with a few sparkles among them.
std::vector<Emitter> trail(float r, float g, float b, float sr, float sg, float sb) {
  Emitter glow;
  glow.EmitterDuration = 30;
  glow.EmissionRate = 0;  // one particle per frame
  glow.EmissionEachFrame = 1;
  glow.SpeedVarX = 0.6f;
  glow.SpeedVarY = 0.6f;
  glow.LaunchSize = 0.3f;
  glow.SizeVar = 0.05f;
  glow.Grow = -0.012f;
  glow.MinSize = 0.04f;
  glow.MaxSize = 0.4f;
  glow.Alpha = 0.9f;
  glow.AlphaVar = 0.1f;
  glow.AlphaChange = -0.075f;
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
  sparkle.EmissionEachFrame = 2;
  sparkle.LaunchSize = 0.16f;
  sparkle.SizeVar = 0.05f;
  sparkle.MaxSize = 0.3f;
  sparkle.SpeedVarX = 0.8f;
  sparkle.SpeedVarY = 0.8f;
  sparkle.Alpha = 1;
  sparkle.AlphaChange = -0.09f;
  sparkle.RotationVar = 6;
  sparkle.StartOffsetVarX = 6;
  sparkle.StartOffsetVarY = 6;
  sparkle.LifeTime = 25;
  sparkle.RenderType = 1;
  sparkle.Image = 2;
  colour(sparkle, sr, sg, sb);
  return effect(glow, sparkle);
}

// The burst where a letter lands: sparkles thrown out and falling a little,
// over a single soft flash on the first frame.
std::vector<Emitter> burst(float r, float g, float b, float fr, float fg, float fb) {
  Emitter sparks;
  sparks.EmitterDuration = 2;  // frames 1 and 2
  sparks.EmissionRate = 12;    // 13 a frame
  sparks.EmissionEachFrame = 1;
  sparks.SpeedVarX = 4.0f;
  sparks.SpeedVarY = 4.0f;
  sparks.LaunchSize = 0.18f;
  sparks.SizeVar = 0.06f;
  sparks.Grow = -0.004f;
  sparks.MinSize = 0.03f;
  sparks.MaxSize = 0.3f;
  sparks.Alpha = 1;
  sparks.AlphaChange = -0.045f;
  sparks.RotationVar = 8;
  sparks.GravityY = 0.05f;
  sparks.LifeTime = 50;
  sparks.RenderType = 1;
  sparks.Image = 2;
  colour(sparks, r, g, b);

  Emitter flash;
  flash.EmitterDelay = 1;  // a window of frame 1 alone: one flash
  flash.EmitterDuration = 0;
  flash.EmissionRate = 0;
  flash.LaunchSize = 0.35f;
  flash.Grow = 0.02f;
  flash.MaxSize = 0.7f;
  flash.AlphaChange = -0.09f;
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
    case 5: {  // soft smoke puff: a few overlapping soft blobs
      Mask m = glowDisc(S, c, c + 4, 44).scaled(0.8f);
      const float blobs[][3] = {{44, 52, 30}, {82, 50, 28}, {60, 80, 32}, {86, 82, 24}, {40, 82, 22}};
      for (const auto& b : blobs) m = m.plus(glowDisc(S, b[0], b[1], b[2]).scaled(0.85f));
      return m.blurred(2.0f);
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

std::vector<Emitter> particleEffect(const std::string& name) {
  if (name == "letterfly") return trail(255, 225, 130, 255, 255, 255);
  if (name == "letterfly2") return trail(130, 200, 255, 200, 235, 255);
  if (name == "lettergreen") return burst(120, 255, 120, 150, 255, 150);
  if (name == "lettergreen2") return burst(255, 215, 90, 255, 235, 150);
  fail("no particle effect " + name);
}

void makeEffects(Output& out) {
  makeParticlePictures(out);
  for (const char* name : {"letterfly", "letterfly2", "lettergreen", "lettergreen2"}) {
    out.writeBytes(std::string("data/resources/") + name + ".par", file(particleEffect(name)));
  }
}

}  // namespace datatool
