/*
 * Keeps a sine counter and each tick turns its ratio into Glow, a brightness that the two Process
 * calls apply as an additive grey tint and then undo. CheckCounter counts wraps by watching the
 * counter fall.
 */
#include "publisher/QVGlow.h"

#include <cmath>

#include "platform/Draw.h"

std::shared_ptr<QVGlow> QVGlow::Create(float speed, float modifier, float start, float end,
                                       int /*unused*/) {
  auto glow = std::make_shared<QVGlow>();
  glow->GlowCounter->Init(start, end, speed, 0);
  glow->GlowModifier = modifier;
  return glow;
}

int QVGlow::Reset() {
  auto fresh = std::make_shared<TSineCounter>();
  // A new counter object replaces the old one rather than resetting it, so anyone holding the old
  // pointer keeps the old counter.
  fresh->Init(GlowCounter->StartPoint, GlowCounter->EndPoint, GlowCounter->Speed, 0);
  GlowCounter = fresh;
  numWraps = 0;
  lastCounter = 0;
  Glow = 0;
  return 0;
}

int QVGlow::Logic() {
  GlowCounter->Manage();
  const float pulse = GlowModifier * std::fabs(GlowCounter->ratio);
  // With GlowModifier 0.3 and |ratio| 0.5, pulse is 0.15, so Glow is 0.85 when reversed and 0.15
  // otherwise.
  Glow = reverse == 1 ? 1 - pulse : pulse;
  return 0;
}

int QVGlow::CheckCounter() {
  const float c = GlowCounter->Counter;
  // A counter lower than at the last check means it wrapped. The first check after Reset compares
  // with 0.
  const bool wrapped = lastCounter > c;
  lastCounter = c;
  if (!wrapped) return 0;
  ++numWraps;
  return 1;
}

int QVGlow::Process1_StartGlow() {
  platform::setBlend(platform::Blend::Light);
  // Glow 0.85 gives 216 in each channel, because int truncates 216.75.
  const int level = int(Glow * 255);
  platform::setColor(level, level, level);
  return 0;
}

int QVGlow::Process2_EndGlow() {
  platform::setBlend(platform::Blend::Alpha);
  platform::setColor(255, 255, 255);
  return 0;
}
