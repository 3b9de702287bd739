/*
 * Uses the same integer percentage as the victory maker: count 50 at Particles 30 gives 15.
 */
#include "startup/VictoryParticles.h"

#include "core/TGame.h"

int VictoryParticlesCount(int count) { return count * Game->Particles / 100; }
