/*
 * Keeps the game's sounds in a map keyed by upper-cased name. SetPath sets the folder that Load
 * puts before every file name, and Load creates the sound with its pitch and volume and stores it.
 * Find upper-cases the query before the lookup, so lookups ignore case.
 */
#include "core/TSoundBank.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "util/Globals.h"
#include "util/ccErrors.h"

std::shared_ptr<TSoundBank> sounds;

int TSoundBank::SetPath(const std::string& folder) {
  Path = ccAddSlash(folder);
  return 0;
}

int TSoundBank::Load(const std::string& file, float pitch, float volume,
                     const std::string& key, int flags) {
  const std::string ext = platform::extractExt(file);
  // The file's own extension wins: "hit.ogg" keeps ".ogg", while "hit" gets Ext, which is ".wav"
  // by default.
  const std::string extension = ext.empty() ? Ext : "." + ext;
  auto sound = TGameSound::Create(Path + platform::stripExt(file) + extension, flags);
  sound->pitch = pitch;
  sound->volume = volume;
  if (!key.empty()) sound->name = platform::toUpper(key);
  // Loading under a name already in the map replaces the earlier sound.
  Items[sound->name] = sound;
  return 0;
}

std::shared_ptr<TGameSound> TSoundBank::Find(const std::string& name) {
  std::string key = platform::toUpper(name);
  auto it = Items.find(key);
  if (it != Items.end()) return it->second;
  if (ShowErrors != 0) ccRunTimeError("Sound '" + key + "' was not found in the SoundBank", 1);
  return nullptr;
}
