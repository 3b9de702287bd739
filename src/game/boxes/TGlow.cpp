#include "game/boxes/TGlow.h"

#include "gfx/TSineCounter.h"

TGlow::TGlow() : GlowCounter(std::make_shared<TSineCounter>()) {}

std::shared_ptr<TGlow> TGlow::Create(float speed, float peak, float first, float last) {
  auto glow = std::make_shared<TGlow>();
  glow->GlowCounter->Init(first, last, speed, 0);
  glow->GlowModifier = peak;
  return glow;
}

int TGlow::Reset() {
  // STUB
  return 0;
}

int TGlow::Logic() {
  // STUB
  return 0;
}

int TGlow::CheckCounter() {
  // STUB
  return 0;
}

int TGlow::Process1_StartGlow() {
  // STUB
  return 0;
}

int TGlow::Process2_EndGlow() {
  // STUB
  return 0;
}
