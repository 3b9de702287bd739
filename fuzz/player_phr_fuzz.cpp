// A player's ".phr": the played phrases read from any bytes write back to
// bytes that read the same list.
#include <cstdlib>

#include "FuzzSupport.h"
#include "profiles/PlayerFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::Refusing([&] {
    const std::vector<std::string> phrases = ReadPlayerPhr({data, size});
    if (phrases.size() > size_t(kMaxPreviousPhrases)) std::abort();
    if (ReadPlayerPhr(WritePlayerPhr(phrases)) != phrases) std::abort();
  });
  return 0;
}
