#include "core/TSoundBank.h"

#include "core/TChannelArray.h"
#include "core/TGame.h"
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
  const std::string extension = ext.empty() ? Ext : "." + ext;
  auto sound = TGameSound::Create(Path + platform::stripExt(file) + extension, flags);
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

std::shared_ptr<TGameChannel> PlayPooledSound(const std::shared_ptr<TGameSound>& sound) {
  if (!sound || !Game || !Game->Channels) return nullptr;
  return Game->Channels->PlayGameSound(sound, nullptr, 1.0f, 0.0f);
}

std::shared_ptr<TGameChannel> PlayPooledSound(const std::string& name) {
  if (!sounds || !Game || !Game->Channels) return nullptr;
  return PlayPooledSound(sounds->Find(name));
}
