/*
 * Drives a pulsing light from a sine counter. Logic advances the counter and sets Glow to the peak
 * times the absolute sine ratio. A caller brackets one draw between Process1_StartGlow, which
 * switches to light blending in grey at that strength, and Process2_EndGlow, which restores alpha
 * blending and white. CheckCounter is polled on its own to count wraps of the angle.
 */
#include "game/boxes/TGlow.h"

#include <cmath>

#include "gfx/TSineCounter.h"
#include "platform/Draw.h"

TGlow::TGlow() : GlowCounter(std::make_shared<TSineCounter>()) {}

std::shared_ptr<TGlow> TGlow::Create(float speed, float peak, float first, float last) {
  auto glow = std::make_shared<TGlow>();
  glow->GlowCounter->Init(first, last, speed, 0);
  glow->GlowModifier = peak;
  return glow;
}

int TGlow::Reset() {
  // Reset builds a fresh counter from the old one's start, end and speed, so the glow restarts at
  // its first angle with the same settings.
  auto fresh = std::make_shared<TSineCounter>();
  fresh->Init(GlowCounter->StartPoint, GlowCounter->EndPoint, GlowCounter->Speed, 0);
  GlowCounter = fresh;
  numWraps = 0;
  lastCounter = 0.0f;
  Glow = 0.0f;
  return 0;
}

int TGlow::Logic() {
  GlowCounter->Manage();
  Glow = GlowModifier * std::fabs(GlowCounter->ratio);
  return 0;
}

int TGlow::CheckCounter() {
  const float now = GlowCounter->Counter;
  // A drop in the angle since the last call is taken as one wrap.
  const bool wrapped = lastCounter > now;
  lastCounter = now;
  if (!wrapped) return 0;
  ++numWraps;
  return 1;
}

int TGlow::Process1_StartGlow() {
  platform::setBlend(platform::Blend::Light);
  // With a peak of 0.3 and a full sine, Glow is 0.3 and the grey level is int(76.5) = 76.
  const int level = int(Glow * 255.0f);
  platform::setColor(level, level, level);
  return 0;
}

int TGlow::Process2_EndGlow() {
  platform::setBlend(platform::Blend::Alpha);
  platform::setColor(255, 255, 255);
  return 0;
}
