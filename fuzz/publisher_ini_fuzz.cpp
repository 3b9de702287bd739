// The publisher's ini file: keys added, the file loaded and saved again.
#include "FuzzSupport.h"
#include "publisher/QVIniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  fuzz::WriteFile("prefs.ini", data, size);
  fuzz::Refusing([&] {
    QVIniFile ini;
    ini.FileName = fuzz::Folder() + "prefs";
    for (const char* key : {"Volume", "Title", "Name", "Enabled", "Level"}) ini.Add(key, "0");
    ini.Load(1, 0);
  });
  return 0;
}
