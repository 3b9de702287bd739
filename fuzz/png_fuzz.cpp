// PNG pictures, as every picture of the game is decoded.
#include "FuzzSupport.h"
#include "platform/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  platform::decodeImage(std::span<const uint8_t>(data, size));
  return 0;
}
