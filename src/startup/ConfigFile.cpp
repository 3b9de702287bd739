/*
 * Keeps the game's settings as int globals mirrored into the ConfigIni object through the
 * kConfigKeys table. ConfigIniStart fills the object from the globals, loads the file, and copies
 * the lines found back into the globals. ConfigIniUpdate rewrites the file from the globals.
 * ConfigIni must exist before any of these is called.
 */
#include "startup/ConfigFile.h"

#include <string>

#include "platform/Text.h"
#include "util/TIniFile.h"
#include "util/ccStrings.h"

std::shared_ptr<TIniFile> ConfigIni;
int ConfigIniLoaded = 0;

int ShowTimer = 1;
int CurrentBackground = 0;
int showtutorial0 = 1, showtutorial1 = 1, showtutorial2 = 1, showtutorial3 = 1,
    showtutorial4 = 1, showtutorial5 = 1;
int FirstRun = 1;

namespace {

struct ConfigKey {
  const char* key;  // as added; the ini file upper-cases it
  int* value;
};

// File order: "TUTORIAL0" follows "TUTORIAL5".
const ConfigKey kConfigKeys[] = {
    {"ShowTimer", &ShowTimer},         {"Background", &CurrentBackground},
    {"Tutorial1", &showtutorial1},     {"Tutorial2", &showtutorial2},
    {"Tutorial3", &showtutorial3},     {"Tutorial4", &showtutorial4},
    {"Tutorial5", &showtutorial5},     {"Tutorial0", &showtutorial0},
    {"FirstRun", &FirstRun},
};

}  // namespace

int ConfigIniFill() {
  ConfigIni->Clear();
  // Clearing first leaves one line per key, in table order, with the globals' current values.
  for (const ConfigKey& k : kConfigKeys) ConfigIni->Add(k.key, std::to_string(*k.value));
  return 0;
}

int ConfigIniExtract() {
  for (const TIniLine& line : *ConfigIni) {
    for (const ConfigKey& k : kConfigKeys) {
      // A line whose key is not in the table is skipped. A key given twice leaves the global with
      // its later value.
      if (line.Name == platform::toUpper(k.key)) {
        *k.value = ccStrToInt(line.Value);
        break;
      }
    }
  }
  // Only the five backgrounds exist; anything else would find no picture.
  if (CurrentBackground < 0 || CurrentBackground > 5) CurrentBackground = 0;
  return 0;
}

int ConfigIniUpdate() {
  ConfigIniFill();
  ConfigIni->Save();
  return 0;
}

int ConfigIniStart(const std::string& folder) {
  ConfigIni->FileName = folder + "config";
  ConfigIniFill();
  ConfigIni->Load();
  ConfigIniLoaded = 1;
  // A key the file lacks leaves its global at the value it already had.
  ConfigIniExtract();
  return 0;
}
