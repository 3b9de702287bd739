// A sprite that leaves its list once it has moved wholly off the screen, and
// the list that makes, moves and draws such objects.
#pragma once

#include <memory>

#include "gfx/TObjectList.h"
#include "gfx/TSprite.h"

class TGameObjectList;

class TGameObject : public TSprite {
 public:
  // The holding list, not owned: a list forgets its members when it goes.
  TGameObjectList* GameObjects = nullptr;

  static std::shared_ptr<TGameObject> Create(TGameImagePtr image, float x, float y);
  // Leaves the list; the attached sprite is left alone.
  int Kill() override;
  int Move() override;
};

using TGameObjectPtr = std::shared_ptr<TGameObject>;

class TGameObjectList : public TObjectList<TGameObject> {
 public:
  TGameObjectList() = default;
  ~TGameObjectList() override;
  void Clear() override;

  virtual TGameObjectPtr AddNew(int x, int y, TGameImagePtr image);
  virtual int Draw();
  virtual int Move();
  // Writes every member into pixel-collision layer 1, tagged with itself.
  virtual int Collide();
  virtual int Kill();

 private:
  void ForgetMembers();
};
