// The pool of sound-effect channels: a ring taken round robin, with the
// levels of the playing channels balanced against MaxVol.
#pragma once

#include <memory>
#include <vector>

#include "core/TGameChannel.h"
#include "core/TGameSound.h"

class TChannelArray {
 public:
  std::vector<std::shared_ptr<TGameChannel>> Items;  // ring order
  float MaxVol = 1.5f;
  std::shared_ptr<TGameChannel> Current;  // handed out last

  virtual ~TChannelArray() = default;

  static std::shared_ptr<TChannelArray> Create(int count);
  virtual float BalanceVolumes(int extra);
  virtual std::shared_ptr<TGameChannel> ChannelByIndex(int index);
  virtual int CountPlaying();
  virtual std::shared_ptr<TGameChannel> GetChannel();
  virtual int Kill();
  virtual int Manage();
  // Answers the channel used, or null when none was free.
  virtual std::shared_ptr<TGameChannel> PlayGameSound(
      const std::shared_ptr<TGameSound>& sound, std::shared_ptr<TGameChannel> channel,
      float volume, float pan);
  virtual int SetVolume(float factor);
  // A pooled channel is replaced by a fresh one at the end of the ring; a
  // channel no longer in the pool is only stopped.
  virtual int StopGameChannel(const std::shared_ptr<TGameChannel>& channel);
};
