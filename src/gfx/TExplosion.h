// A sprite that plays its frames once, moving, scaling and rotating as it
// goes, and then leaves its list; and the list that makes and runs them.
#pragma once

#include <memory>

#include "gfx/TObjectList.h"
#include "gfx/TSprite.h"

class TExplosionList;

class TExplosion : public TSprite {
 public:
  // The holding list, not owned: a list forgets its members when it goes.
  TExplosionList* Explosions = nullptr;

  static std::shared_ptr<TExplosion> Create(TGameImagePtr image, float x, float y);
  // Leaves the list; the attached sprite is left alone.
  int Kill() override;
  int Move() override;
  virtual int StartAnim(int ms, int frames);
  virtual int Manage();
};

using TExplosionPtr = std::shared_ptr<TExplosion>;

class TExplosionList : public TObjectList<TExplosion> {
 public:
  TExplosionList() = default;
  ~TExplosionList() override;
  void Clear() override;

  // Not started yet: the owner calls StartAnim.
  virtual TExplosionPtr AddNew(int x, int y, TGameImagePtr image);
  virtual int Draw();
  virtual int Manage();

 private:
  void ForgetMembers();
};
