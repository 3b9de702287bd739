// The particle FX engine: emitters, their particles and ten-emitter effects
// drawn from one shared sprite sheet.
#pragma once

#include "gfx/raraz_particle_engine/TEmitter.h"
#include "gfx/raraz_particle_engine/TRarazParticleFX.h"

// Brings the engine up once (later calls return at once): switches the
// drawing layer's automatic mid-handle on, so that pictures loaded afterwards
// get their handle at their centre until something switches it off.
void tsmashparticleInit();
