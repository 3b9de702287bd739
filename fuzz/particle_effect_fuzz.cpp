// A particle effect file (".par"): loaded, then rendered for a while, as the
// game's flying letters render theirs.
#include "FuzzSupport.h"
#include "gfx/raraz_particle_engine/TEmitter.h"
#include "gfx/raraz_particle_engine/TRarazParticleFX.h"
#include "platform/Image.h"
#include "platform/Stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  if (!ParticleSprites) ParticleSprites = platform::Image::create(128, 128, 9);
  fuzz::Refusing([&] {
    auto stream = platform::openMemoryStream(std::vector<uint8_t>(data, data + size));
    auto fx = TRarazParticleFX::Load(*stream, 1);
    fx->MoveTo(400, 300);
    for (int frame = 0; frame < 60; ++frame) fx->Render(1.0f, 1);
    fx->Finished();
  });
  return 0;
}
