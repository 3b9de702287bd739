// Stand-in until the particle FX engine lands: its unit initialiser and the
// shared sprite sheet every effect draws from.
#pragma once

#include <string>

#include "platform/Image.h"

// Runs once: switches automatic mid-handles on.
void tsmashparticleInit();

class TRarazParticle {
 public:
  static platform::ImagePtr ParticleSprites;
  // Nine frames of 128 x 128 from the file; a file that cannot be loaded
  // leaves the sheet empty and reports nothing.
  static int SetImage(const std::string& file);
};
