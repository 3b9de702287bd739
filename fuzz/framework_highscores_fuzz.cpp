// The framework's high-score list: any bytes are read as its file would be;
// what is read (or the defaults that replace a damaged file) writes back to
// a file that reads the same list.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/THighScoreList.h"
#include "platform/Files.h"

namespace {

std::vector<uint8_t> FileOf(const THighScoreList& list) {
  auto bytes = platform::readFile(list.filepath);
  if (!bytes) std::abort();
  return *bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::Refusing([&] {
    fuzz::WriteFile("scores.dat", data, size);
    THighScoreList list;
    list.Create(fuzz::Folder() + "scores", 10);
    list.Load();
    list.Save();
    const std::vector<uint8_t> once = FileOf(list);
    THighScoreList again;
    again.Create(fuzz::Folder() + "scores", 10);
    again.Load();
    if (again.Entries.size() != list.Entries.size()) std::abort();
    again.Save();
    if (FileOf(again) != once) std::abort();
  });
  return 0;
}
