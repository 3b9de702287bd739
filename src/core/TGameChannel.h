// One channel of the sound pool.
#pragma once

#include <memory>
#include <string>

#include "platform/Audio.h"

class TGameChannel {
 public:
  platform::ChannelPtr Channel;
  std::string name;
  int Reserved = 0;
  int PlayWhenFinished = 1;
  float OriginalVolume = 1.0f;

  virtual ~TGameChannel() = default;

  // With a channel newly allocated from the audio driver in use.
  static std::shared_ptr<TGameChannel> Create();
  virtual int Kill();
};
