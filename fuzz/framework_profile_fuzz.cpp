// The framework's profile file (name + ".dat"): any bytes are read as the
// file would be; what is read writes back to a file that reads the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/TGame.h"
#include "core/TProfile.h"
#include "platform/Files.h"

namespace {

std::vector<uint8_t> Saved(TProfile& profile) {
  profile.Save();
  auto bytes = platform::readFile(profile.FilePath());
  if (!bytes) std::abort();
  return *bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  Game->ProfilePath = fuzz::Folder();
  fuzz::Refusing([&] {
    fuzz::WriteFile("player.dat", data, size);
    TProfile profile;
    profile.Init("player");
    if (profile.Load() == 0) std::abort();  // the file is there
    const std::vector<uint8_t> once = Saved(profile);
    TProfile again;
    again.Init("player");
    if (again.Load() == 0) std::abort();
    if (Saved(again) != once) std::abort();
  });
  return 0;
}
