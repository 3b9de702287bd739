// The word high-score table ("word.hsdat"): any bytes are read as the file
// would be; what is read writes back to bytes that read the same table.
#include <cstdlib>

#include "FuzzSupport.h"
#include "profiles/TWordHighScoreList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::Refusing([&] {
    std::vector<TWordHighScorePtr> entries;
    if (ReadWordHighScores({data, size}, entries) == 0) return;
    const std::vector<uint8_t> once = WriteWordHighScores(entries);
    std::vector<TWordHighScorePtr> again;
    if (ReadWordHighScores(once, again) == 0) std::abort();
    if (WriteWordHighScores(again) != once) std::abort();
  });
  return 0;
}
