/*
 * Makes pointer sparkles and victory stars by adding particles with a random direction, scale,
 * spin and drift to one of two lists: the pointer's own ParticleList or VictoryParticles.
 * PointerParticles runs each tick, counts the pointer's SparkleCounter down by Delta and emits one
 * sparkle whenever the counter reaches zero. Both makers return null when their list is missing,
 * and the callers then skip the colouring.
 */
#include "startup/Particles.h"

#include <algorithm>

#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "gfx/TParticleList.h"
#include "gui/TMousePointer.h"
#include "platform/System.h"
#include "util/Globals.h"
#include "util/TColor.h"

TGameImagePtr PointerParticle;
std::shared_ptr<TParticleList> VictoryParticles;

namespace {

// A random integer between the two ends, whichever is larger.
int RandBetween(int a, int b) { return platform::rand(std::min(a, b), std::max(a, b)); }

// -1 or 1.
int RandomDirection() { return platform::rand(0, 1) == 0 ? -1 : 1; }

void GiveRandomColour(const TParticlePtr& particle) {
  // Each channel is drawn from 100 to 255, so no colour channel is ever below 100.
  const int r = platform::rand(100, 255);
  const int g = platform::rand(100, 255);
  const int b = platform::rand(100, 255);
  particle->Color = TColor::Create(r, g, b, 1.0f);
}

}  // namespace

int PointerParticles() {
  TMousePointerPtr pointer = GameMousePointer();
  if (!pointer) return 0;
  TMousePointer& mouse = *pointer;
  mouse.SparkleCounter -= Delta;
  if (mouse.SparkleCounter > 0) return 0;
  // The overshoot is kept, so partial ticks count in full measure.
  mouse.SparkleCounter += float(mouse.SparkleLength);
  // For example, a pointer 32 high gives RandBetween(1, 7), so y lands from 4 above to 2 below
  // mouse.y. If h is below 26 the ends swap instead of failing.
  const int y = mouse.y + RandBetween(1, mouse.h - 25) - 5;
  const int x = mouse.x + RandBetween(1, mouse.w - 20) - 5;
  TParticlePtr sparkle = PointerParticleMake(float(x), float(y), PointerParticle);
  if (!sparkle) return 0;
  GiveRandomColour(sparkle);
  sparkle->SetFade(200, 300, 1000);
  return 0;
}

TParticlePtr PointerParticleMake(float x, float y, const TGameImagePtr& image) {
  const int direction = RandomDirection();
  const float scale = float(platform::rnd(0.2, 0.5));
  const float rotationSpeed = float(platform::rnd(0.2, 0.5));
  const float dx = float(platform::rnd(-0.05, 0.05));
  TMousePointerPtr pointer = GameMousePointer();
  if (!pointer || !pointer->ParticleList) return nullptr;
  return pointer->ParticleList->AddNew(int(x), int(y), image, dx, 0.0f, 0.0016f, 1000.0f, 1,
                                       direction, rotationSpeed, scale, 0.0f, 0, 0);
}

int VictoryParticlesMake(float x, float y, const TGameImagePtr& image, int count) {
  // This is integer percent: count 50 at Particles 30 gives 15, but count 3 at 30 gives 0, so
  // small bursts can vanish entirely.
  const int n = count * Game->Particles / 100;
  for (int k = 1; k <= n; ++k) {
    TParticlePtr star = VictoryParticleMake(x, y, image);
    if (star) GiveRandomColour(star);
  }
  return 0;
}

TParticlePtr VictoryParticleMake(float x, float y, const TGameImagePtr& image) {
  const int direction = RandomDirection();
  const float scale = float(platform::rnd(0.3, 1.0));
  const float rotationSpeed = float(platform::rnd(0.5, 3.0));
  // dy is never positive, while dx is symmetric around zero.
  const float dy = float(platform::rnd(-2.0, 0.0));
  const float dx = float(platform::rnd(-1.5, 1.5));
  if (!VictoryParticles) return nullptr;
  return VictoryParticles->AddNew(int(x), int(y), image, dx, dy, 0.01f, 1000.0f, 1, direction,
                                  rotationSpeed, scale, 0.0f, 0, 0);
}
