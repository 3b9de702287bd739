#include "gui/TMousePointer.h"

#include "gfx/TParticleList.h"
#include "platform/Draw.h"

TMousePointer::TMousePointer() : ParticleList(std::make_shared<TParticleList>()) {}

int TMousePointer::On() {
  Active = 1;
  return 0;
}

int TMousePointer::ClearMouseHit() {
  h1 = h2 = h3 = 0;
  mh = 0;
  return 0;
}

int TMousePointer::ClearButtons() {
  b1 = b2 = b3 = 0;
  mb = 0;
  return ClearMouseHit();
}

int TMousePointer::CalcButtonTotals() {
  mb = b1 + b2 + b3;
  mh = h1 + h2 + h3;
  return 0;
}

int TMousePointer::GetMh(int clear) {
  int hits = mh;
  if (clear != 0) ClearMouseHit();
  return hits;
}

int TMousePointer::Manage() {
  if (Active == 0) return 0;
  if (ParticleFunc) ParticleFunc();
  if (ParticleList) ParticleList->Manage();
  return 1;
}

int TMousePointer::Draw() {
  if (Active == 0) return 0;
  if (ParticleList) ParticleList->Draw();
  // No pointer picture yet: a small dot.
  platform::drawRect(float(x - 1), float(y - 1), 3, 3);
  if (UserDraw) UserDraw();
  return 0;
}
