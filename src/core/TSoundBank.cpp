#include "core/TSoundBank.h"

#include "core/Globals.h"
#include "platform/Text.h"
#include "util/ccErrors.h"

std::shared_ptr<TSoundBank> sounds;

int TSoundBank::SetPath(const std::string& folder) {
  Path = ccAddSlash(folder);
  return 0;
}

int TSoundBank::Load(const std::string& file, float pitch, float volume,
                     const std::string& key, int flags) {
  // The extension is the text after the last "." unless a "/" follows it.
  std::string rest = file;
  std::string ext;
  size_t dot = file.find_last_of('.');
  if (dot != std::string::npos && file.find('/', dot) == std::string::npos) {
    ext = file.substr(dot + 1);
    rest = file.substr(0, dot);
  }
  std::string extension = ext.empty() ? Ext : "." + ext;
  auto sound = TGameSound::Create(Path + rest + extension, flags);
  sound->pitch = pitch;
  sound->volume = volume;
  if (!key.empty()) sound->name = platform::toUpper(key);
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
