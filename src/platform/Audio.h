// Sound output over OpenAL Soft, loaded at run time. When it cannot start
// the driver is "None": sounds still load, every channel accepts every call
// silently and never reports playing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Load flags.
inline constexpr int kSoundLoop = 1;
// Music: an Ogg Vorbis file is kept compressed and decoded a little ahead of
// where it plays, instead of whole at load (other kinds load whole).
inline constexpr int kSoundStream = 2;

class Sound {
 public:
  virtual ~Sound() = default;
  virtual bool looping() const = 0;
  virtual int sampleRate() const = 0;
  virtual int channels() const = 0;
  virtual double seconds() const = 0;
};

class Channel {
 public:
  virtual ~Channel() = default;
  // A stopped channel is spent: later requests are ignored.
  virtual void stop() = 0;
  virtual void setPaused(bool paused) = 0;
  virtual void setVolume(float volume) = 0;  // 0..1
  virtual void setPan(float pan) = 0;        // -1 left .. 1 right
  virtual void setRate(float rate) = 0;      // 1 = as recorded
  virtual void setDepth(float depth) = 0;    // accepted, no effect
  virtual bool playing() const = 0;
};

using SoundPtr = std::shared_ptr<Sound>;
using ChannelPtr = std::shared_ptr<Channel>;

// The driver names the game knows: "FreeAudio", "DirectSound",
// "OpenAL Generic Software", "OpenAL" (all mean OpenAL here) and "None".
std::vector<std::string> audioDrivers();
// Answers false, and leaves "None" in place, when the driver cannot start or
// the name is no driver's (names are compared without regard to case).
// "None" always starts; an OpenAL name keeps a device that is already open.
bool setAudioDriver(const std::string& name);
std::string audioDriver();
// Why the last OpenAL start failed (no library, no device...); empty after a
// successful one.
std::string audioDriverError();
// Closes the device (at exit).
void shutdownAudio();

// WAV (PCM 8 and 16 bit, mono and stereo) or Ogg Vorbis, told apart by their
// signatures. Null when the file is missing or cannot be decoded (for a
// streamed one: when its Vorbis headers cannot be read). A streamed sound
// plays in any number of channels at once, each decoding on its own.
SoundPtr loadSound(const std::string& path, int flags = 0);
SoundPtr loadSoundFromMemory(std::span<const uint8_t> bytes, int flags = 0);

ChannelPtr allocChannel();
// Plays into `channel` (replacing what it held) or into a new channel.
ChannelPtr playSound(const SoundPtr& sound, ChannelPtr channel = nullptr);
// Like playSound but paused: setPaused(false) starts it.
ChannelPtr cueSound(const SoundPtr& sound, ChannelPtr channel = nullptr);

}  // namespace platform
