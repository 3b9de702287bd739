// A timed emitter: calls its make function a given number of times, one call
// per interval, drifting meanwhile; and the list that runs a set of them.
#pragma once

#include <functional>
#include <memory>

#include "gfx/TObjectList.h"

class TParticleGenerator;
using TParticleMakeFunction = std::function<int(TParticleGenerator&)>;

class TParticleGenerator {
 public:
  int Active = 1;
  float x = 0, y = 0;
  float dx = 0, dy = 0;
  int Qty = 0;
  float Interval = 0;
  float IntervalCounter = 0;
  TParticleMakeFunction MakeParticleFunction;
  int Data1 = 0, Data2 = 0;

  virtual ~TParticleGenerator() = default;

  // qty counts the call made at once when makeNow is set.
  static std::shared_ptr<TParticleGenerator> Create(float x, float y, int qty,
                                                    float intervalMs,
                                                    TParticleMakeFunction makeFunction,
                                                    int data1, int data2, int makeNow);
  // -1 while inactive, 1 on the tick it finishes, else 0.
  virtual int Manage();
};

using TParticleGeneratorPtr = std::shared_ptr<TParticleGenerator>;

class TParticleGeneratorList : public TObjectList<TParticleGenerator> {
 public:
  // Makes the first particle at once; keeps the generator only while it has
  // calls left.
  virtual TParticleGeneratorPtr Add(float x, float y, int qty, float intervalMs,
                                    TParticleMakeFunction makeFunction);
  // Runs every generator and drops each one that finishes.
  virtual int Manage();
};
