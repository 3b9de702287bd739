// The settings ini ("quillmark.ini"): the 23 keys filled, the file loaded
// and rewritten, the fields extracted, and the player's name read as the
// repair after a crash reads it.
#include "FuzzSupport.h"
#include "util/Globals.h"
#include "core/TGame.h"
#include "util/TIniFile.h"
#include "util/ccIni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  const std::string path = fuzz::WriteFile("quillmark.ini", data, size);
  fuzz::Refusing([&] {
    Game->Ini->FileName = fuzz::Folder() + "quillmark";
    Game->IniFill();
    Game->Ini->Load();
    Game->IniExtract();
  });
  fuzz::WriteFile("quillmark.ini", data, size);
  fuzz::Refusing([&] { ccReadIniLine(path, "profile name"); });
  return 0;
}
