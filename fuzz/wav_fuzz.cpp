// WAV sounds, as the sound bank and the resource manager load them.
#include "FuzzSupport.h"
#include "platform/Audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  platform::loadSoundFromMemory(std::span<const uint8_t>(data, size));
  return 0;
}
