// The publisher's pulsing glow: a sine counter turned into a brightness that
// is applied as an additive white tint to whatever the owner draws between
// Process1_StartGlow and Process2_EndGlow. It can also count how often its
// counter has wrapped (one wrap over 0..360 is two pulses).
#pragma once

#include <memory>

#include "gfx/TSineCounter.h"

class QVGlow {
 public:
  std::shared_ptr<TSineCounter> GlowCounter = std::make_shared<TSineCounter>();
  float Glow = 0;
  float GlowModifier = 0.3f;  // depth of the pulse
  float lastCounter = 0;
  int numWraps = 0;
  // 1: the brightness dips from 1 (1 - depth x |sine|); 0: it rises from 0.
  int reverse = 1;

  virtual ~QVGlow() = default;

  // A counter from start to end at speed degrees per tick, wrapping; the
  // fifth argument is accepted for the callers and not used.
  static std::shared_ptr<QVGlow> Create(float speed, float modifier, float start, float end,
                                        int unused);
  // A fresh counter with the same range and speed; the wrap count, the
  // remembered angle and Glow back to 0.
  virtual int Reset();
  // Once per logic tick.
  virtual int Logic();
  // After Logic: 1 on the tick the counter wrapped since the last check.
  virtual int CheckCounter();
  // Additive blending, colour Glow x 255 in each channel.
  virtual int Process1_StartGlow();
  // Alpha blending, colour white.
  virtual int Process2_EndGlow();
};
