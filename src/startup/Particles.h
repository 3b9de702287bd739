// The two sprite-particle emitters of the game: sparkles that trail the
// pointer on the menu screens, and the coloured star bursts of a victory.
#pragma once

#include <memory>

#include "gfx/TGameImage.h"
#include "gfx/TParticle.h"

class TParticleList;

// The sparkle picture ("particle1"); the menu screens set it.
extern TGameImagePtr PointerParticle;
// The live victory stars; the game screen makes, moves and draws them. None
// outside a victory or the end of a game.
extern std::shared_ptr<TParticleList> VictoryParticles;

// The pointer's per-tick trail maker: one sparkle every SparkleLength ticks.
int PointerParticles();
TParticlePtr PointerParticleMake(float x, float y, const TGameImagePtr& image);
// count stars scaled by Game->Particles (percent), each a random colour.
int VictoryParticlesMake(float x, float y, const TGameImagePtr& image, int count);
// One star into VictoryParticles; none while there is no list.
TParticlePtr VictoryParticleMake(float x, float y, const TGameImagePtr& image);
