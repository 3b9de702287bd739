/*
 * Switches the drawing layer's automatic mid-handle on, once per run.
 */
#include "gfx/raraz_particle_engine/tsmashparticle.h"

#include "platform/Image.h"

void tsmashparticleInit() {
  static bool done = false;
  if (done) return;
  done = true;
  platform::setAutoMidHandle(true);
}
