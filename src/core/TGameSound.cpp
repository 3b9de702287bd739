/*
 * Create makes a sound and loads it at once; Load names it after its file in upper case, without
 * folder or extension, and loads the sample through ccLoadSample. Playing goes through the global
 * Game and does nothing without one.
 */
#include "core/TGameSound.h"

#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "util/ccErrors.h"

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& file, int flags) {
  auto sound = std::make_shared<TGameSound>();
  sound->Load(file, flags);
  return sound;
}

int TGameSound::Load(const std::string& file, int flags) {
  name = platform::toUpper(platform::stripExt(platform::stripDir(file)));
  sound = ccLoadSample(file, flags);
  return 0;
}

int TGameSound::PlayInChannel(platform::ChannelPtr& channel, float pan) {
  if (Game) Game->GameSoundPlay(channel, *this, pan);
  return 0;
}
