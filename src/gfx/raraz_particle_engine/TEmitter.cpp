/*
 * Runs the particle emitters. The code loads the one sheet that all emitters draw from, and spawns
 * particles with random spread around the emitter's launch values. Render advances, draws, ages
 * and compacts the particles in a single pass, saving and restoring the drawing layer's alpha,
 * scale, rotation, colour and blend around the work. The emitter's clock is Frame, counted once
 * per Render. Emission happens in frames EmitterDelay..EmitterDelay+EmitterDuration, Finished
 * waits a further LifeTime frames, and Loop sets Frame back to 0 after the window so emission
 * repeats.
 */
#include "gfx/raraz_particle_engine/TEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Draw.h"
#include "util/ccErrors.h"
#include "platform/Stream.h"
#include "platform/System.h"

platform::ImagePtr ParticleSprites;

namespace {

constexpr int kCell = 128;
constexpr int kCells = 9;

// A uniform value between -v and +v; 0 gives exactly 0.
float spread(float v) {
  // A zero or NaN spread skips the random call entirely.
  if (v == 0 || std::isnan(v)) return 0;
  double a = std::fabs(double(v));
  return float(platform::rnd(-a, a));
}

int colourComponent(float v) {
  if (std::isnan(v)) return 0;
  // NaN is excluded first, and the clamp keeps huge values from overflowing the int conversion.
  return int(std::clamp(v, -1.0f, 256.0f));  // the drawing layer clamps to 0..255
}

void setSheet(platform::ImagePtr sheet) {
  // A failed load passes null, which clears any sheet loaded before.
  if (sheet) sheet->midHandle();
  ParticleSprites = std::move(sheet);
}

}  // namespace

int TRarazParticle::SetImage(const std::string& source) {
  std::string path = source;
  const std::string prefix = "littleendian::";
  // rfind with position 0 is a starts-with test; only a leading prefix is removed.
  if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
  setSheet(platform::Image::loadAnim(ccDataPathLower(path), kCell, kCell, 0, kCells));
  return 0;
}

int TRarazParticle::SetImage(platform::Stream& source) {
  std::vector<uint8_t> bytes;
  uint8_t buffer[4096];
  // Reads in 4096-byte chunks until read answers 0, then decodes the whole buffer.
  for (size_t n; (n = source.read(buffer, sizeof buffer)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + n);
  setSheet(platform::Image::loadAnimFromMemory(bytes, kCell, kCell, 0, kCells));
  return 0;
}

TRarazParticle TRarazParticle::Create(float x, float y, float zoom, float dx, float dy,
                                      float alpha, float r, float g, float b,
                                      float rotation_speed, float gravityX, float gravityY,
                                      float rotation) {
  TRarazParticle p;
  p.x = x;
  p.y = y;
  p.zoom = zoom;
  p.dx = dx;
  p.dy = dy;
  p.alpha = alpha;
  p.r = r;
  p.g = g;
  p.b = b;
  p.rotation_speed = rotation_speed;
  p.gravityX = gravityX;
  p.gravityY = gravityY;
  p.rotation = rotation;
  p.frame = 0;
  return p;
}

int TEmitter::Reset() {
  Particles.clear();
  return 0;
}

int TEmitter::Loop() {
  // Example: delay 5 and duration 10 wrap Frame to 0 once it passes 15.
  if (Frame > EmitterDelay + EmitterDuration) Frame = 0;
  return 0;
}

uint8_t TEmitter::Finished() {
  // Example: delay 0, duration 10 and LifeTime 100 report finished once Frame passes 110.
  return Frame > EmitterDelay + EmitterDuration + LifeTime ? 1 : 0;
}

void TEmitter::Emit() {
  double whole = std::trunc(double(EmissionRate));
  if (!(whole >= 0)) return;  // negative (or not a number): none
  // Rate 2.7 gives 3 births, rate 0 gives 1, and rate 5000 is capped at 999 + 1 = 1000.
  int count = int(std::min(whole, double(MAX_BIRTHS_PER_FRAME - 1))) + 1;
  // A full emitter leaves count at 0 or below, so the loop below adds nothing.
  count = std::min(count, MAX_LIVE_PARTICLES - int(Particles.size()));
  for (int i = 0; i < count; ++i) {
    // The draws are taken in this order for every particle.
    float spin = RotationSpeed + spread(RotationVar);
    float alpha = Alpha + spread(AlphaVar);
    float vy = SpeedY + spread(SpeedVarY);
    float vx = SpeedX + spread(SpeedVarX);
    float zoom = LaunchSize + spread(SizeVar);
    float py = Y + StartOffsetY + spread(StartOffsetVarY);
    float px = X + StartOffsetX + spread(StartOffsetVarX);
    // Every particle starts at frame 0 with the emitter's current colour, gravity and start
    // rotation.
    Particles.push_back(TRarazParticle::Create(px, py, zoom, vx, vy, alpha, ColorR, ColorG,
                                               ColorB, spin, GravityX, GravityY,
                                               RotationStart));
  }
}

int TEmitter::Render(float speed, uint8_t emit) {
  if (RenderType == RENDER_OFF) return 0;

  float oldAlpha = platform::getAlpha();
  float oldSx, oldSy;
  platform::getScale(oldSx, oldSy);
  float oldRotation = platform::getRotation();
  int oldR, oldG, oldB;
  platform::getColor(oldR, oldG, oldB);
  platform::Blend oldBlend = platform::getBlend();

  // The clock restarts whenever Frame is 0, including after Loop or a restart; CurrTime is the
  // milliseconds since then.
  if (Frame == 0) StartTime = float(platform::millisecs());
  CurrTime = float(platform::millisecs()) - StartTime;
  ++Frame;

  // EmissionEachFrame 0 emits every frame; 3 emits on frames 3, 6, 9 and so on. Frame is already 1
  // on the first Render.
  bool eachFrame =
      EmissionEachFrame == 0 || std::fmod(float(Frame), EmissionEachFrame) == 0;
  if (emit != 0 && eachFrame && Frame <= EmitterDelay + EmitterDuration &&
      Frame >= EmitterDelay)
    Emit();

  // Any other RenderType leaves the current blend in place.
  if (RenderType == RENDER_ALPHA)
    platform::setBlend(platform::Blend::Alpha);
  else if (RenderType == RENDER_ADD)
    platform::setBlend(platform::Blend::Light);
  else if (RenderType == RENDER_MUL)
    platform::setBlend(platform::Blend::Shade);

  // A missing sheet or a frame outside it: the particles live on unseen.
  const platform::Image* sheet = ParticleSprites.get();
  bool drawable = sheet != nullptr && Image >= 0 && Image < sheet->frameCount();

  size_t kept = 0;
  for (size_t i = 0; i < Particles.size(); ++i) {
    TRarazParticle& p = Particles[i];
    // Size is clamped before drawing, so Grow can take zoom past the limits until the next Render.
    if (p.zoom < MinSize) p.zoom = MinSize;
    if (p.zoom > MaxSize) p.zoom = MaxSize;
    p.x += p.dx * speed;
    p.y += p.dy * speed;
    // Gravity changes velocity after the move, so it shows from the next frame on.
    p.dx += GravityX * speed;
    p.dy += GravityY * speed;
    if (drawable) {
      // A NaN alpha is drawn fully transparent.
      platform::setAlpha(std::isnan(p.alpha) ? 0.0f : p.alpha);
      platform::setScale(p.zoom, p.zoom);
      platform::setColor(colourComponent(p.r), colourComponent(p.g), colourComponent(p.b));
      platform::setRotation(p.rotation);
      platform::drawImage(*sheet, p.x, p.y, Image);
    }
    // The changes apply after drawing, so a particle is drawn first with its launch values.
    p.r += ColorChangeR * speed;
    p.g += ColorChangeG * speed;
    p.b += ColorChangeB * speed;
    p.alpha += AlphaChange * speed;
    p.rotation += p.rotation_speed * speed;
    p.zoom += Grow * speed;
    ++p.frame;
    // With LifeTime 100, a particle is drawn 101 times, while its frame runs 0..100 before the
    // increment.
    if (!(p.frame > LifeTime)) {
      // In-place compaction keeps the particles in order and avoids a second vector.
      if (kept != i) Particles[kept] = p;
      ++kept;
    }
  }
  Particles.resize(kept);

  platform::setAlpha(oldAlpha);
  platform::setScale(oldSx, oldSy);
  platform::setRotation(oldRotation);
  platform::setColor(oldR, oldG, oldB);
  platform::setBlend(oldBlend);
  return 0;
}

void TEmitter::CopyParametersFrom(const TEmitter& o) {
  X = o.X;
  Y = o.Y;
  EmitterDelay = o.EmitterDelay;
  EmitterDuration = o.EmitterDuration;
  EmissionRate = o.EmissionRate;
  EmissionEachFrame = o.EmissionEachFrame;
  Image = o.Image;
  SpeedX = o.SpeedX;
  SpeedY = o.SpeedY;
  SpeedVarX = o.SpeedVarX;
  SpeedVarY = o.SpeedVarY;
  LaunchSize = o.LaunchSize;
  SizeVar = o.SizeVar;
  Grow = o.Grow;
  MinSize = o.MinSize;
  MaxSize = o.MaxSize;
  Alpha = o.Alpha;
  AlphaVar = o.AlphaVar;
  AlphaChange = o.AlphaChange;
  RotationSpeed = o.RotationSpeed;
  RotationVar = o.RotationVar;
  RotationStart = o.RotationStart;
  ColorR = o.ColorR;
  ColorG = o.ColorG;
  ColorB = o.ColorB;
  ColorChangeR = o.ColorChangeR;
  ColorChangeG = o.ColorChangeG;
  ColorChangeB = o.ColorChangeB;
  StartOffsetX = o.StartOffsetX;
  StartOffsetY = o.StartOffsetY;
  StartOffsetVarX = o.StartOffsetVarX;
  StartOffsetVarY = o.StartOffsetVarY;
  GravityX = o.GravityX;
  GravityY = o.GravityY;
  LifeTime = o.LifeTime;
  RenderType = o.RenderType;
}
