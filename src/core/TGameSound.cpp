#include "core/TGameSound.h"

#include "core/TGame.h"
#include "platform/Text.h"
#include "util/ccErrors.h"

namespace {

// The file's name without folder and extension.
std::string BareName(const std::string& file) {
  size_t slash = file.find_last_of('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& file, int flags) {
  auto sound = std::make_shared<TGameSound>();
  sound->Load(file, flags);
  return sound;
}

int TGameSound::Load(const std::string& file, int flags) {
  name = platform::toUpper(BareName(file));
  sound = ccLoadSample(file, flags);
  return 0;
}

int TGameSound::PlayInChannel(platform::ChannelPtr& channel, float pan) {
  if (Game) Game->GameSoundPlay(channel, *this, pan);
  return 0;
}
