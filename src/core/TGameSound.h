// One loaded sound effect with its name, playback rate and level.
#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"

class TGameSound {
 public:
  std::string name;
  platform::SoundPtr sound;
  float pitch = 1.0f;
  float volume = 1.0f;

  virtual ~TGameSound() = default;

  static std::shared_ptr<TGameSound> Create(const std::string& file, int flags);
  // A file that cannot be loaded is fatal ("Error loading sample ").
  virtual int Load(const std::string& file, int flags);
  // Through Game->GameSoundPlay.
  virtual int PlayInChannel(platform::ChannelPtr& channel, float pan);
};
