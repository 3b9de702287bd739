/*
 * Runs timed emitters. Create sets a generator's position, call budget and interval in animation
 * ticks. Manage, once per tick, moves the generator by its speed and calls its make function each
 * time the interval counter runs out, until the budget is spent. The list keeps only generators
 * with calls left and removes each one on the tick its Manage answers 1.
 */
#include "gfx/TParticleGenerator.h"

#include "gfx/CoreServices.h"

std::shared_ptr<TParticleGenerator> TParticleGenerator::Create(
    float px, float py, int qty, float intervalMs, TParticleMakeFunction makeFunction,
    int data1, int data2, int makeNow) {
  auto g = std::make_shared<TParticleGenerator>();
  g->x = px;
  g->y = py;
  // One call is taken off at once: with qty 3 and makeNow set, Create makes one call and Qty 2
  // leaves two more calls for Manage.
  g->Qty = qty - 1;
  g->Interval = Game->CalcAnimLengthFromFloat(intervalMs);
  g->IntervalCounter = g->Interval;
  g->MakeParticleFunction = std::move(makeFunction);
  g->Data1 = data1;
  g->Data2 = data2;
  if (makeNow != 0 && g->MakeParticleFunction) g->MakeParticleFunction(*g);
  return g;
}

int TParticleGenerator::Manage() {
  if (Active == 0) return -1;
  x += dx * Delta;
  y += dy * Delta;
  // A counter that starts at zero or below, from an interval of 0 or less, never fires, so the
  // generator only drifts.
  if (IntervalCounter <= 0) return 0;
  IntervalCounter -= Delta;
  // Loops so that a Delta spanning several intervals makes one call for each interval passed. With
  // interval 2 and Delta 5, the counter goes from -3 to -1 to 1, making two calls.
  while (IntervalCounter <= 0) {
    IntervalCounter += Interval;
    --Qty;
    if (MakeParticleFunction) MakeParticleFunction(*this);
    if (Qty <= 0) {
      Active = 0;
      return 1;
    }
    // An interval that was changed to 0 or less stops the calls here.
    if (Interval <= 0) break;
  }
  return 0;
}

TParticleGeneratorPtr TParticleGeneratorList::Add(float px, float py, int qty,
                                                  float intervalMs,
                                                  TParticleMakeFunction makeFunction) {
  auto g = TParticleGenerator::Create(px, py, qty, intervalMs, std::move(makeFunction), 0, 0,
                                      1);
  // With qty 1 the only call was made by Create, so the generator is returned but never managed.
  if (g->Qty > 0) AddLast(g);
  return g;
}

int TParticleGeneratorList::Manage() {
  ForEach([this](TParticleGenerator& g) {
    if (g.Manage() == 1) Remove(&g);
  });
  return 0;
}
