#include "gfx/raraz_particle_engine/tsmashparticle.h"

#include "platform/Image.h"
#include "util/ccErrors.h"

platform::ImagePtr TRarazParticle::ParticleSprites;

void tsmashparticleInit() {
  static bool done = false;
  if (done) return;
  done = true;
  platform::setAutoMidHandle(true);
}

int TRarazParticle::SetImage(const std::string& file) {
  ParticleSprites = platform::Image::loadAnim(ccDataPathLower(file), 128, 128, 0, 9);
  return 0;
}
