// The pak archive reader over any bytes, and the resource manager over a
// folder holding them as its archive.
#include "FuzzSupport.h"
#include "platform/Stream.h"
#include "startup/pakfile/TPakFile.h"
#include "startup/pakfile/TPakFileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::Refusing([&] {
    TPakFile pak;
    auto stream = platform::openMemoryStream(std::vector<uint8_t>(data, data + size));
    pak.ReadFromStream(*stream);
  });
  fuzz::WriteFile("pak/data.pak", data, size);
  fuzz::Refusing([&] { TPakFileManager::Create(fuzz::Folder() + "pak/", ".pak"); });
  return 0;
}
