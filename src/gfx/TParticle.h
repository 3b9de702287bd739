// A sprite with a short life that ends by itself: an optional delay, a fade
// in, a hold and a fade out, a lifetime, turning, scaling, gravity and timed
// phases. A dying particle takes itself out of its list.
#pragma once

#include <functional>
#include <memory>

#include "gfx/TObjectList.h"
#include "gfx/TSprite.h"

class TParticle;
class TParticleList;
class TParticleGenerator;

// A hook holds a function taking the particle (its answer is ignored); an
// empty one is not called.
using TParticleHook = std::function<int(TParticle&)>;

class TParticlePhase {
 public:
  float Length = 0;
  int Hidden = 0;
  float dx = 0, dy = 0;
  int SetCoords = 0;
  float SetX = 0, SetY = 0;
  float xgravity = 0, ygravity = 0;
  float FadeInMS = 0, FadeSustainMS = 0, FadeMS = 0;
  int DoRotate = 0;
  float RotationSpeed = 0;
  int SetAngle = 0;
  float Angle = 0;
  int DoScale = 0;
  float ScaleSpeed = 0;
  float Scale = 0;
  int Alpha = -1;
  TParticleHook UserFunction;

  virtual ~TParticlePhase() = default;
  virtual int SetFade(int fadeInMs, int sustainMs, int fadeOutMs);
};

using TParticlePhasePtr = std::shared_ptr<TParticlePhase>;

class TParticle : public TSprite {
 public:
  // The owning list, not owned: a list forgets its members when it goes.
  TParticleList* Particles = nullptr;
  int Hidden = 0;
  float LifeCounter = 0;
  float FadeIn = 0;
  float FadeSustainCounter = 0;
  float FadeCounter = 0;
  float FadeInLength = 0;
  float FadeLength = 0;
  int DoLightBlend = 0;
  int DoRotate = 0;
  int DoScale = 0;
  int Data1 = 0, Data2 = 0, Data3 = 0;
  std::shared_ptr<void> DataObject;
  float FloatData1 = 0;
  std::shared_ptr<TObjectList<TParticlePhase>> PhaseList;
  TParticlePhasePtr CurrentPhase;
  float PhaseCounter = 0;
  int NoOutOfBounds = 0;
  int KillOnFade = 1;
  int KillAfterAnim = 0;
  float DelayCounter = 0;
  TParticleHook DelayFinished;
  int UpdateOriginalCoords = 0;
  TParticleHook UserMove;
  TParticleHook DestinationReached;
  int DestX = 0, DestY = 0;
  TParticleHook UserKill;
  std::shared_ptr<TParticleGenerator> ParticleGenerator;
  std::shared_ptr<TParticle> AttachedParticle;
  int KillAttachedParticle = 1;

  // 0 when nothing was drawn.
  int Draw() override;
  int Kill() override;
  // One tick; 0 when the particle died by its phases or by leaving the screen.
  int Move() override;

  static std::shared_ptr<TParticle> CreateSpecial(TGameImagePtr image, float x, float y,
                                                  float dx, float dy, float ygravity,
                                                  float fadeMs, int lightBlend, int rotate,
                                                  float rotationSpeed, float scale,
                                                  float scaleSpeed, int lifeMs);
  virtual int SetDelay(int ms);
  virtual TParticlePhasePtr AddPhase(int ms);
  virtual int StartPhases();
  virtual int ApplyPhase(TParticlePhasePtr phase);
  virtual int SetFade(int fadeInMs, int sustainMs, int fadeOutMs);
  // 0 while the phase runs, 1 when the next was applied, -1 at the end.
  virtual int ManagePhases();
  virtual int KillPhases();
};

using TParticlePtr = std::shared_ptr<TParticle>;
