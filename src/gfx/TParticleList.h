// Particles made, run and drawn together. A particle knows its list and
// leaves it when it dies, also in the middle of a pass.
#pragma once

#include <memory>

#include "gfx/TObjectList.h"
#include "gfx/TParticle.h"

class TParticleList : public TObjectList<TParticle> {
 public:
  TParticleList() = default;
  ~TParticleList() override;

  // Drops every particle without killing it.
  void Clear() override;

  virtual TParticlePtr AddNew(int x, int y, TGameImagePtr image, float dx, float dy,
                              float ygravity, float fadeMs, int lightBlend, int rotate,
                              float rotationSpeed, float scale, float scaleSpeed,
                              int lifeMs, int addFirst);
  virtual int Draw();
  virtual int Move();
  virtual int Animate();
  virtual int Manage();
  virtual int FadeAll(int ms);
  virtual int SetUseAlpha(int flag);
  virtual int SetBaseScale(float scaleX, float scaleY);
  virtual int EnableUpdateOriginalCoords();
  virtual int ScaleCoords();
  virtual int AddOffsets(float offsetX, float offsetY);
  virtual int ProcessScale(float scaleX, float scaleY, float offsetX, float offsetY);
  // Writes every particle into pixel-collision layer 1, tagged with itself.
  virtual int Collide();

 private:
  void ForgetMembers();
};

using TParticleListPtr = std::shared_ptr<TParticleList>;
