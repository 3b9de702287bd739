// One emitter of the particle FX engine and its particle record. An emitter
// is driven once per drawn frame through Render, which emits, moves, draws,
// ages and removes its particles in one go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Image.h"

// The shared sprite sheet of nine 128 x 128 frames that every emitter draws
// from; none until TRarazParticle::SetImage has loaded it.
extern platform::ImagePtr ParticleSprites;

namespace platform {
class Stream;
}

class TRarazParticle {
 public:
  float x = 0, y = 0;
  float zoom = 1.0f;
  float alpha = 0;
  float gravityX = 0, gravityY = 0;
  float dx = 0, dy = 0;
  float r = 0, g = 0, b = 0;
  float rotation = 0;
  float rotation_speed = 0;
  int frame = 0;

  // Loads the sheet (nine cells of 128 x 128, centred handle). A source that
  // cannot be read leaves the sheet empty and reports nothing.
  static int SetImage(const std::string& source);
  static int SetImage(platform::Stream& source);
  static TRarazParticle Create(float x, float y, float zoom, float dx, float dy,
                               float alpha, float r, float g, float b,
                               float rotation_speed, float gravityX, float gravityY,
                               float rotation);
};

class TEmitter {
 public:
  static constexpr int RENDER_ALPHA = 0;
  static constexpr int RENDER_ADD = 1;
  static constexpr int RENDER_MUL = 2;
  static constexpr int RENDER_OFF = 3;

  // Births in one emitting frame are capped, so a damaged rate cannot exhaust
  // memory.
  static constexpr int MAX_BIRTHS_PER_FRAME = 1000;
  // The live particles of one emitter are capped too (the game's effects
  // keep a few hundred): a lifetime and an emission window that never end
  // hold at most this many, some 600 KB, and no more are born until some die.
  static constexpr int MAX_LIVE_PARTICLES = 10000;

  int Frame = 0;
  std::vector<TRarazParticle> Particles;
  float X = 220, Y = 330;
  float EmitterDelay = 0;
  float EmitterDuration = 10;
  float EmissionRate = 1;
  float EmissionEachFrame = 1;
  int Image = 4;
  float SpeedX = 0, SpeedY = 0;
  float SpeedVarX = 0, SpeedVarY = 0;
  float LaunchSize = 1;
  float SizeVar = 0;
  float Grow = 0;
  float MinSize = 0, MaxSize = 1;
  float Alpha = 1;
  float AlphaVar = 0;
  float AlphaChange = 0;
  float RotationSpeed = 0;
  float RotationVar = 0;
  float RotationStart = 0;
  float ColorR = 255, ColorG = 255, ColorB = 255;
  float ColorChangeR = 0, ColorChangeG = 0, ColorChangeB = 0;
  float StartOffsetX = 0, StartOffsetY = 0;
  float StartOffsetVarX = 0, StartOffsetVarY = 0;
  float GravityX = 0, GravityY = 0;
  float LifeTime = 100;
  int RenderType = RENDER_OFF;
  float StartTime = 0;
  float CurrTime = 0;

  virtual ~TEmitter() = default;

  virtual int Reset();
  virtual int Loop();
  virtual uint8_t Finished();
  // One frame: emit (while emit is non-zero and the window is open), move,
  // draw and age. speed scales every per-frame quantity.
  virtual int Render(float speed, uint8_t emit);

  // Copies X, Y and every stored parameter (not the clock or particles).
  void CopyParametersFrom(const TEmitter& other);

 private:
  void Emit();
};
