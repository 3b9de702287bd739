// The game's config file ("config.ini"): read at start-up and rewritten.
#include <memory>

#include "FuzzSupport.h"
#include "startup/ConfigFile.h"
#include "util/TIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  if (!ConfigIni) ConfigIni = std::make_shared<TIniFile>();
  fuzz::WriteFile("config.ini", data, size);
  fuzz::Refusing([&] { ConfigIniStart(fuzz::Folder()); });
  return 0;
}
