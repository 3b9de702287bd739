// A player's ".dat": any bytes are read as the file would be; what the reader
// accepts must write back to bytes that read the same again.
#include <cstdlib>

#include "FuzzSupport.h"
#include "profiles/PlayerFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::Refusing([&] {
    TPlayerDat dat;
    if (ReadPlayerDat({data, size}, dat) == 0) return;
    dat.gameForm = dat.game.phrase.empty() ? 0 : 1;
    const std::vector<uint8_t> once = WritePlayerDat(dat);
    TPlayerDat again;
    if (ReadPlayerDat(once, again) == 0) std::abort();
    again.gameForm = dat.gameForm;
    if (WritePlayerDat(again) != once) std::abort();
  });
  return 0;
}
