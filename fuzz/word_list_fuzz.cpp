// The dictionary ("words"): loaded, then words looked up in it.
#include "FuzzSupport.h"
#include "game/round/TWordList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  const std::string path = fuzz::WriteFile("words", data, size);
  fuzz::Refusing([&] {
    TWordList list;
    list.Init(path);
    for (const char* word : {"house", "zzz", "a", "", "aardvark", "\xC3\xA9t\xC3\xA9"})
      list.IsValidWord(word);
  });
  return 0;
}
