// A pulsing light: a repeating sine counter whose absolute sine, times a
// peak, is the strength of an additive second pass drawn over a picture.
#pragma once

#include <memory>

class TSineCounter;

class TGlow {
 public:
  std::shared_ptr<TSineCounter> GlowCounter;  // the angle, in degrees
  float Glow = 0.0f;  // the strength now, 0..GlowModifier
  float GlowModifier = 0.3f;  // the peak
  float lastCounter = 0.0f;  // the angle at the last CheckCounter
  int numWraps = 0;  // wraps CheckCounter has seen since Create or Reset

  TGlow();
  virtual ~TGlow() = default;

  // A glow whose counter runs from first to last degrees at speed per tick,
  // repeating.
  static std::shared_ptr<TGlow> Create(float speed, float peak, float first, float last);
  // The counter back to its first angle; strength, last angle and wraps 0.
  virtual int Reset();
  // Once a tick: the counter, then the strength.
  virtual int Logic();
  // 1 when the counter wrapped since the last call (counted in numWraps).
  virtual int CheckCounter();
  // Additive blending in grey at the strength: the next picture lights up.
  virtual int Process1_StartGlow();
  // Alpha blending and white again.
  virtual int Process2_EndGlow();
};

using TGlowPtr = std::shared_ptr<TGlow>;
