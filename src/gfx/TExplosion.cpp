/*
 * Explosion sprites count down a number of ticks set by StartAnim. Each tick, Manage moves, scales
 * and rotates the sprite, and kills it once the countdown reaches 0. The list creates explosions,
 * records itself in each one's back pointer, and runs Manage and Draw over all its members.
 */
#include "gfx/TExplosion.h"

#include "gfx/CoreServices.h"

std::shared_ptr<TExplosion> TExplosion::Create(TGameImagePtr img, float px, float py) {
  auto explosion = std::make_shared<TExplosion>();
  explosion->SetImage(std::move(img));
  explosion->x = px;
  explosion->y = py;
  return explosion;
}

int TExplosion::Kill() {
  // Holds a shared reference to this object, so removing it from the list cannot destroy it while
  // Kill is still running.
  std::shared_ptr<TSprite> keep = weak_from_this().lock();
  if (Explosions) {
    TExplosionList* list = Explosions;
    // The back pointer is cleared before Remove, so a second Kill does nothing.
    Explosions = nullptr;
    list->Remove(this);
  }
  return 0;
}

int TExplosion::Move() { return TSprite::Move(); }

int TExplosion::StartAnim(int ms, int frames) {
  AnimLength = int(Game->CalcAnimLength(ms));
  AnimCounter = float(AnimLength);
  FramesTotal = frames;
  return 0;
}

int TExplosion::Manage() {
  Move();
  TSprite::ManageScale();
  TSprite::ManageRotation();
  AnimCounter -= Delta;
  if (AnimCounter <= 0) Kill();
  return 0;
}

TExplosionList::~TExplosionList() { ForgetMembers(); }

void TExplosionList::ForgetMembers() {
  // Clears the back pointer of each member that still points here, so a member that outlives the
  // list never reaches it from Kill.
  for (const TExplosionPtr& e : Items())
    if (e->Explosions == this) e->Explosions = nullptr;
}

void TExplosionList::Clear() {
  ForgetMembers();
  TObjectList<TExplosion>::Clear();
}

TExplosionPtr TExplosionList::AddNew(int px, int py, TGameImagePtr image) {
  TExplosionPtr explosion = TExplosion::Create(std::move(image), float(px), float(py));
  explosion->Explosions = this;
  AddLast(explosion);
  return explosion;
}

int TExplosionList::Draw() {
  ForEach([](TExplosion& e) { e.Draw(); });
  return 0;
}

int TExplosionList::Manage() {
  ForEach([](TExplosion& e) { e.Manage(); });
  return 0;
}
