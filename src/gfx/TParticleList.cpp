/*
 * Keeps a set of particles, each pointing back at this list through its Particles field. The list
 * clears that back-link whenever it lets particles go, on Clear or on destruction. AddNew builds a
 * particle and links it in at either end. The pass methods apply one step to every member: move,
 * animate, draw, fade, scale, offset or collide. Manage combines moving and animating, and kills
 * particles whose animation has ended when they ask for that.
 */
#include "gfx/TParticleList.h"

#include <cstdint>

#include "gfx/CoreServices.h"
#include "platform/Collision.h"

TParticleList::~TParticleList() { ForgetMembers(); }

void TParticleList::ForgetMembers() {
  // Only links that still name this list are cleared; a particle whose link names another list
  // keeps it.
  for (const TParticlePtr& p : Items())
    if (p->Particles == this) p->Particles = nullptr;
}

void TParticleList::Clear() {
  // The back-links are cleared first, while Items still holds the members.
  ForgetMembers();
  TObjectList<TParticle>::Clear();
}

TParticlePtr TParticleList::AddNew(int x, int y, TGameImagePtr image, float dx, float dy,
                                   float ygravity, float fadeMs, int lightBlend, int rotate,
                                   float rotationSpeed, float scale, float scaleSpeed,
                                   int lifeMs, int addFirst) {
  TParticlePtr p = TParticle::CreateSpecial(std::move(image), float(x), float(y), dx, dy,
                                            ygravity, fadeMs, lightBlend, rotate,
                                            rotationSpeed, scale, scaleSpeed, lifeMs);
  p->Particles = this;
  // addFirst puts the particle at the front of the list instead of the back.
  if (addFirst != 0)
    AddFirst(p);
  else
    AddLast(p);
  return p;
}

int TParticleList::Draw() {
  ForEach([](TParticle& p) { p.Draw(); });
  return 0;
}

int TParticleList::Move() {
  ForEach([](TParticle& p) { p.Move(); });
  return 0;
}

int TParticleList::Animate() {
  ForEach([](TParticle& p) {
    if (p.DelayCounter == 0) p.ManageAnim();
  });
  return 0;
}

int TParticleList::Manage() {
  ForEach([](TParticle& p) {
    p.Move();
    // A particle whose DelayCounter is still running is moved but not animated, so an ended
    // animation cannot kill it yet.
    if (p.DelayCounter == 0 && p.ManageAnim() == 1 && p.KillAfterAnim != 0) p.Kill();
  });
  return 0;
}

int TParticleList::FadeAll(int ms) {
  // The length is converted once from milliseconds to animation ticks. Setting FadeCounter equal
  // to it restarts every particle's fade from the beginning.
  float length = Game->CalcAnimLength(ms);
  ForEach([length](TParticle& p) {
    p.FadeLength = length;
    p.FadeCounter = length;
    p.UseAlpha = 1;
  });
  return 0;
}

int TParticleList::SetUseAlpha(int flag) {
  ForEach([flag](TParticle& p) { p.UseAlpha = flag; });
  return 0;
}

int TParticleList::SetBaseScale(float scaleX, float scaleY) {
  ForEach([=](TParticle& p) {
    p.BaseScaleX = scaleX;
    p.BaseScaleY = scaleY;
  });
  return 0;
}

int TParticleList::EnableUpdateOriginalCoords() {
  ForEach([](TParticle& p) {
    // Only particles not yet tracking take a snapshot, so a second call leaves coordinates already
    // stored untouched.
    if (p.UpdateOriginalCoords == 0) {
      p.StoreOriginalCoords();
      p.UpdateOriginalCoords = 1;
    }
  });
  return 0;
}

int TParticleList::ScaleCoords() {
  ForEach([](TParticle& p) { p.ScaleOriginalCoords(); });
  return 0;
}

int TParticleList::AddOffsets(float offsetX, float offsetY) {
  ForEach([=](TParticle& p) {
    p.x += offsetX;
    p.y += offsetY;
  });
  return 0;
}

int TParticleList::ProcessScale(float scaleX, float scaleY, float offsetX, float offsetY) {
  ForEach([=](TParticle& p) {
    p.BaseScaleX = scaleX;
    p.BaseScaleY = scaleY;
    // Positions are rebuilt from the stored originals, so repeated calls do not add up. For
    // example, ox 100 with scale 2 and offset 10 gives x 210.
    p.x = scaleX * p.ox + offsetX;
    p.y = scaleY * p.oy + offsetY;
  });
  return 0;
}

int TParticleList::Collide() {
  ForEach([](TParticle& p) {
    // int() drops the fraction toward zero, so 12.8 becomes 12 and -0.5 becomes 0.
    if (p.image && p.image->image)
      platform::collideImage(*p.image->image, float(int(p.x)), float(int(p.y)), 0, 0, 1,
                             reinterpret_cast<intptr_t>(&p));
  });
  return 0;
}
