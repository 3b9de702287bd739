// The phrase file ("phrases.txt"): its categories, phrases and quotes.
#include "FuzzSupport.h"
#include "game/round/TPhraseCategory.h"
#include "startup/GameInits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  ResourcesPath = fuzz::Folder();
  fuzz::WriteFile("phrases.txt", data, size);
  phrases.clear();
  fuzz::Refusing([&] { ReadPhrases(); });
  return 0;
}
