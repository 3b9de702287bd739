/*
 * Runs particles tick by tick. Millisecond settings become ticks through Game->CalcAnimLength.
 * Move steps delay, phases, motion, destination, bounds, fade, rotation, scale and lifetime in
 * that order, and several of these steps can kill the particle. Phases sit in an object list and
 * are applied one after another, each copying its motion, fade, rotation and scale onto the
 * particle. Draw turns the fade counter into alpha. Kill unlinks the particle from its list, drops
 * its generator and may kill an attached particle.
 */
#include "gfx/TParticle.h"

#include <cmath>
#include <limits>

#include "gfx/CoreServices.h"
#include "gfx/TParticleGenerator.h"
#include "gfx/TParticleList.h"
#include "platform/Draw.h"

namespace {
// Milliseconds cut to whole ones, toward zero.
int wholeMs(float ms) {
  // NaN gives 0, and values outside the int range saturate at its limits instead of overflowing
  // the cast.
  if (std::isnan(ms)) return 0;
  if (ms <= float(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (ms >= float(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return int(ms);
}
float ticks(int ms) { return Game->CalcAnimLength(ms); }
}  // namespace

int TParticlePhase::SetFade(int fadeInMs, int sustainMs, int fadeOutMs) {
  FadeInMS = float(fadeInMs);
  FadeSustainMS = float(sustainMs);
  FadeMS = float(fadeOutMs);
  return 0;
}

std::shared_ptr<TParticle> TParticle::CreateSpecial(TGameImagePtr image, float px, float py,
                                                    float pdx, float pdy, float ygrav,
                                                    float fadeMs, int lightBlend, int rotate,
                                                    float rotationSpeed, float scale,
                                                    float scaleSpeed, int lifeMs) {
  auto p = std::make_shared<TParticle>();
  p->SetImage(std::move(image));
  p->x = px;
  p->y = py;
  p->dx = pdx;
  p->dy = pdy;
  // A zero or negative life leaves LifeCounter at 0, which Move treats as no lifetime limit.
  if (lifeMs > 0) p->LifeCounter = ticks(lifeMs);
  p->FadeLength = ticks(wholeMs(fadeMs));
  p->FadeCounter = p->FadeLength;
  p->DoLightBlend = lightBlend;
  // Alpha drawing is switched on only when the fade came out positive.
  if (p->FadeCounter > 0) p->UseAlpha = 1;
  p->ygravity = ygrav;
  p->DoRotate = rotate;
  p->RotationSpeed = rotationSpeed;
  p->ScaleX = p->ScaleY = scale;
  if (scaleSpeed != 0) {
    p->ScaleXSpeed = p->ScaleYSpeed = scaleSpeed;
    p->DoScale = 1;
  }
  p->active = 1;
  return p;
}

int TParticle::SetDelay(int ms) {
  DelayCounter = ticks(ms);
  return 0;
}

int TParticle::SetFade(int fadeInMs, int sustainMs, int fadeOutMs) {
  // A fade-in starts from alpha 0 with FadeCounter counting up. Otherwise FadeCounter starts at
  // the fade-out length and counts down.
  if (fadeInMs > 0) {
    FadeIn = 1.0f;
    UseAlpha = 1;
    Alpha = 0;
  } else {
    FadeIn = 0;
  }
  FadeInLength = ticks(fadeInMs);
  FadeSustainCounter = ticks(sustainMs);
  FadeLength = ticks(fadeOutMs);
  if (FadeIn != 0) {
    FadeCounter = 0;
  } else {
    FadeCounter = FadeLength;
    UseAlpha = 1;
  }
  return 0;
}

TParticlePhasePtr TParticle::AddPhase(int ms) {
  if (!PhaseList) PhaseList = std::make_shared<TObjectList<TParticlePhase>>();
  auto phase = std::make_shared<TParticlePhase>();
  phase->Length = ticks(ms);
  PhaseList->AddLast(phase);
  return phase;
}

int TParticle::StartPhases() {
  if (PhaseList) {
    if (TParticlePhasePtr first = PhaseList->First()) ApplyPhase(first);
  }
  return 0;
}

int TParticle::ApplyPhase(TParticlePhasePtr phase) {
  if (!phase) return 0;
  PhaseCounter = 0;
  CurrentPhase = phase;
  Hidden = phase->Hidden;
  dx = phase->dx;
  dy = phase->dy;
  // The position is set only when SetCoords is exactly 1.
  if (phase->SetCoords == 1) {
    x = phase->SetX;
    y = phase->SetY;
  }
  xgravity = phase->xgravity;
  ygravity = phase->ygravity;
  // Fade times stored as float milliseconds are cut to whole ones here before SetFade turns them
  // into ticks.
  SetFade(wholeMs(phase->FadeInMS), wholeMs(phase->FadeSustainMS), wholeMs(phase->FadeMS));
  DoRotate = phase->DoRotate;
  RotationSpeed = phase->RotationSpeed;
  DoScale = phase->DoScale;
  ScaleXSpeed = ScaleYSpeed = phase->ScaleSpeed;
  // A Scale of 0, an Alpha of -1 and a SetAngle of 0 each mean the particle keeps its current
  // value.
  if (phase->Scale != 0) ScaleX = ScaleY = phase->Scale;
  if (phase->Alpha != -1) Alpha = float(phase->Alpha);
  if (phase->SetAngle != 0) Rotation = phase->Angle;
  return 0;
}

int TParticle::ManagePhases() {
  // Phases that were never started have nothing to run.
  if (!CurrentPhase || !PhaseList) return 0;
  PhaseCounter += Delta;
  if (PhaseCounter < CurrentPhase->Length) return 0;
  TParticlePhasePtr ended = CurrentPhase;
  if (ended->UserFunction) ended->UserFunction(*this);
  // The copy is taken after the hook runs, so list changes the hook makes are seen. The ended
  // phase is found by identity.
  auto phases = PhaseList->Items();
  for (size_t i = 0; i + 1 < phases.size(); ++i) {
    if (phases[i] == ended) {
      ApplyPhase(phases[i + 1]);
      return 1;
    }
  }
  // The last phase has ended, or the ended phase is gone from the list; Move kills the particle on
  // -1.
  return -1;
}

int TParticle::KillPhases() {
  if (PhaseList) PhaseList->Clear();
  PhaseList = nullptr;
  CurrentPhase = nullptr;
  PhaseCounter = 0;
  return 0;
}

int TParticle::Move() {
  // With Delta 1, a delay of 3 ticks hides the particle and returns early on two ticks, then falls
  // through on the third.
  if (DelayCounter > 0) {
    DelayCounter -= Delta;
    if (DelayCounter > 0) {
      Hidden = 1;
      return 1;
    }
    DelayCounter = 0;
    Hidden = 0;
    // Phases start when the delay ends. A particle with no delay needs StartPhases called, or
    // ManagePhases does nothing.
    if (PhaseList) StartPhases();
    if (DelayFinished) DelayFinished(*this);
  }

  if (PhaseList && ManagePhases() == -1) {
    Kill();
    return 0;
  }

  if (UserMove)
    UserMove(*this);
  else if (UpdateOriginalCoords == 1)
    MoveOriginalCoords();
  else
    TSprite::Move();

  if (DestinationReached) {
    // A zero speed counts as heading toward smaller values. The hook fires on every tick once both
    // axes are reached.
    bool atX = (dx <= 0 && x <= DestX) || (dx > 0 && x >= DestX);
    bool atY = (dy <= 0 && y <= DestY) || (dy > 0 && y >= DestY);
    if (atX && atY) DestinationReached(*this);
  }

  if (NoOutOfBounds == 0 && OutOfBounds() == 1) {
    Kill();
    return 0;
  }

  if (FadeIn != 0) {
    FadeCounter += Delta;
    // At the end of the fade-in the counter jumps to the fade-out length, and the next ticks run
    // the hold and then the fade-out.
    if (FadeCounter >= FadeInLength) {
      FadeCounter = FadeLength;
      FadeIn = 0;
      Alpha = 1.0f;
    }
  } else if (FadeSustainCounter > 0) {
    FadeSustainCounter -= Delta;
    if (FadeSustainCounter <= 0) {
      FadeSustainCounter = 0;
      FadeCounter = FadeLength;
    }
  } else if (FadeCounter > 0) {
    FadeCounter -= Delta;
    if (FadeCounter <= 0) {
      Alpha = 0;
      // With KillOnFade set to 0, the particle stays alive at alpha 0.
      if (KillOnFade != 0) Kill();
    }
  }

  if (DoRotate > 0) {
    Rotation += RotationSpeed * Delta;
    // Only one 360 is taken off per tick.
    if (Rotation >= 360) Rotation -= 360;
  } else if (DoRotate < 0) {
    Rotation -= RotationSpeed * Delta;
    if (Rotation < 0) Rotation += 360;
  }

  if (DoScale == 1) {
    ScaleX += ScaleXSpeed * Delta;
    ScaleY += ScaleYSpeed * Delta;
    // Scaling down to zero or below on either axis ends the particle.
    if (ScaleX <= 0 || ScaleY <= 0) Kill();
  }

  if (LifeCounter > 0) {
    LifeCounter -= Delta;
    if (LifeCounter <= 0) Kill();
  }

  if (ParticleGenerator) {
    // The copy keeps the generator alive through Manage even if that call kills the particle and
    // clears ParticleGenerator.
    auto generator = ParticleGenerator;
    generator->Manage();
  }
  return 1;
}

int TParticle::Draw() {
  if (active == 0 || Hidden == 1) return 0;
  // With a fade-in of 10 ticks and the counter at 4, alpha is 0.4; with a fade-out of 20 and the
  // counter at 5, alpha is 0.25.
  if (FadeCounter > 0) {
    float length = FadeIn != 0 ? FadeInLength : FadeLength;
    if (length > 0) Alpha = FadeCounter / length;
  }
  // Light blending covers only this draw; alpha blending is set again afterwards.
  if (DoLightBlend != 0) platform::setBlend(platform::Blend::Light);
  TSprite::Draw();
  if (DoLightBlend != 0) platform::setBlend(platform::Blend::Alpha);
  return 1;
}

int TParticle::Kill() {
  // The list may hold the last reference; stay alive to the end of this.
  std::shared_ptr<TSprite> keep = weak_from_this().lock();
  TSprite::Kill();
  if (UserKill) UserKill(*this);
  // Clearing active makes Draw skip the particle while a list walk still holds it.
  active = 0;
  if (Particles) {
    TParticleList* list = Particles;
    // Nulling the pointer before Remove means a later Kill does not try to remove the particle
    // again.
    Particles = nullptr;
    list->Remove(this);
  }
  ParticleGenerator = nullptr;
  if (AttachedParticle) {
    // Moving the attached particle out first means a cycle of attached particles ends instead of
    // recursing without end.
    TParticlePtr attached = std::move(AttachedParticle);
    AttachedParticle = nullptr;
    if (KillAttachedParticle == 1) attached->Kill();
  }
  DataObject = nullptr;
  return 0;
}
