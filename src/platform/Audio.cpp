#include "platform/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_set>

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/audio/AlLibrary.h"
#include "platform/audio/Pump.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/audio/StreamVoice.h"

namespace platform {

namespace {

using detail::AlLibrary;
using detail::StreamVoice;

// How often the streamed music's queue is topped up; the queue holds about
// half a second, so a late beat or two is never heard.
constexpr std::chrono::milliseconds kPumpBeat{40};

class SoundImpl;
class ChannelImpl;

const char* const kDrivers[] = {"FreeAudio", "DirectSound", "OpenAL Generic Software", "OpenAL",
                                "None"};

// Everything the OpenAL driver owns. AL objects carry the generation of the
// device they were made on: after the device closes, an object of an older
// generation is simply gone and is never handed to OpenAL again.
struct AudioState {
  std::recursive_mutex mutex;
  const AlLibrary* al = nullptr;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string driver = "None";
  std::string error;
  uint64_t generation = 1;
  std::unordered_set<SoundImpl*> sounds;
  std::unordered_set<ChannelImpl*> channels;
  // Sources of channels released while they played: they play to their end
  // (a sound started and forgotten is still heard), then are freed.
  struct Orphan {
    ALuint source;
    std::shared_ptr<SoundImpl> sound;
    std::unique_ptr<StreamVoice> voice;  // streamed music: fed until it ends
  };
  std::vector<Orphan> orphans;
  // Streamed music playing on the current device (channels' and orphans'),
  // topped up by the pump's thread. Everything here is guarded by `mutex`.
  std::unordered_set<StreamVoice*> voices;
  detail::Pump pump;
  bool pumpRunning = false;
  bool exitHook = false;

  bool live() const { return context != nullptr; }
};

AudioState& state() {
  // Never destroyed: the game's global sounds and channels may be released
  // during static destruction, after a function-local static would be gone.
  alignas(AudioState) static unsigned char storage[sizeof(AudioState)];
  static AudioState* const s = ::new (storage) AudioState();
  return *s;
}

ALint sourceState(const AlLibrary* al, ALuint source) {
  ALint value = AL_STOPPED;
  al->alGetSourcei(source, AL_SOURCE_STATE, &value);
  return value;
}

void freeSource(const AlLibrary* al, ALuint source) {
  al->alSourceStop(source);
  al->alSourcei(source, AL_BUFFER, 0);
  al->alDeleteSources(1, &source);
}

// A streamed voice goes: it no longer feeds its source, then its buffers go.
void dropVoice(AudioState& s, std::unique_ptr<StreamVoice>& voice) {
  if (!voice) return;
  s.voices.erase(voice.get());
  if (s.live()) voice->release();
  voice.reset();
}

bool orphanDone(AudioState& s, const AudioState::Orphan& o) {
  return o.voice ? !o.voice->playing() : sourceState(s.al, o.source) != AL_PLAYING;
}

void freeOrphan(AudioState& s, AudioState::Orphan& o) {
  dropVoice(s, o.voice);
  freeSource(s.al, o.source);
}

void reapOrphans(AudioState& s) {
  if (!s.live()) return;
  std::vector<AudioState::Orphan> done;
  auto& list = s.orphans;
  for (auto it = list.begin(); it != list.end();) {
    if (orphanDone(s, *it)) {
      freeOrphan(s, *it);
      done.push_back(std::move(*it));
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  // `done` releases its sounds here, after the list is consistent again.
}

// One beat of the pump's thread. It only tries the lock: the game's thread
// may hold it while it stops the pump.
bool pumpBeat() {
  AudioState& s = state();
  std::unique_lock lock(s.mutex, std::try_to_lock);
  if (!lock.owns_lock()) return true;
  if (s.voices.empty() || !s.live()) {
    s.pumpRunning = false;
    return false;
  }
  for (StreamVoice* voice : s.voices) voice->refill();
  return true;
}

void ensurePump(AudioState& s) {
  if (s.pumpRunning) return;
  s.pumpRunning = true;
  s.pump.start(pumpBeat, kPumpBeat);
}

void stopPump(AudioState& s) {
  s.pump.stop();
  s.pumpRunning = false;
}

class SoundImpl : public Sound {
 public:
  // A sound decoded whole.
  SoundImpl(detail::PcmSound pcm, bool loop)
      : pcm_(std::move(pcm)),
        loop_(loop),
        rate_(pcm_.rate),
        channels_(pcm_.channels),
        seconds_(rate_ > 0 ? static_cast<double>(pcm_.frames()) / rate_ : 0.0) {}
  // Music decoded as it plays, from its compressed bytes.
  SoundImpl(detail::OggStream::Bytes ogg, const detail::OggStream& probe, bool loop)
      : ogg_(std::move(ogg)),
        loop_(loop),
        rate_(probe.rate()),
        channels_(probe.channels()),
        seconds_(probe.seconds()) {}

  ~SoundImpl() override {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    s.sounds.erase(this);
    releaseBuffer(s);
  }

  bool looping() const override { return loop_; }
  int sampleRate() const override { return rate_; }
  int channels() const override { return channels_; }
  double seconds() const override { return seconds_; }

  bool streamed() const { return ogg_ != nullptr; }
  std::unique_ptr<detail::OggStream> openStream() const { return detail::OggStream::open(ogg_); }

  // The AL buffer of a whole sound on the current device, made on first
  // need; 0 when there is no device or it cannot take the sound. The PCM is
  // kept, so that a device opened later can have it too.
  ALuint buffer(AudioState& s) {
    if (buffer_ != 0 && generation_ == s.generation) return buffer_;
    buffer_ = 0;
    if (!s.live() || pcm_.samples.empty()) return 0;
    const AlLibrary* al = s.al;
    al->alGetError();
    ALuint id = 0;
    al->alGenBuffers(1, &id);
    if (al->alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = pcm_.channels == 1 ? (pcm_.bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                                             : (pcm_.bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
    al->alBufferData(id, format, pcm_.samples.data(), static_cast<ALsizei>(pcm_.samples.size()),
                     pcm_.rate);
    if (al->alGetError() != AL_NO_ERROR) {
      al->alDeleteBuffers(1, &id);
      return 0;
    }
    buffer_ = id;
    generation_ = s.generation;
    return buffer_;
  }

  void releaseBuffer(AudioState& s) {
    if (buffer_ != 0 && generation_ == s.generation && s.live()) s.al->alDeleteBuffers(1, &buffer_);
    buffer_ = 0;
  }

 private:
  detail::PcmSound pcm_;
  detail::OggStream::Bytes ogg_;
  bool loop_;
  int rate_;
  int channels_;
  double seconds_;
  ALuint buffer_ = 0;
  uint64_t generation_ = 0;
};

class ChannelImpl : public Channel {
 public:
  ~ChannelImpl() override {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    s.channels.erase(this);
    const ALuint src = current(s);
    if (src == 0) return;
    if (soundingNow(s, src)) {
      s.orphans.push_back({src, std::move(sound_), std::move(voice_)});
    } else {
      dropVoice(s, voice_);
      freeSource(s.al, src);
    }
  }

  void cue(const std::shared_ptr<SoundImpl>& sound) {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    if (spent_) return;
    reapOrphans(s);
    const ALuint old = current(s);
    if (old != 0) {
      s.al->alSourceStop(old);
      s.al->alSourcei(old, AL_BUFFER, 0);
    }
    dropVoice(s, voice_);
    attached_ = false;
    sound_ = sound;  // may release the previous sound, now detached
    if (!sound_ || !s.live()) return;
    if (sound_->streamed()) {
      cueStream(s);
      return;
    }
    const ALuint buffer = sound_->buffer(s);
    const ALuint src = buffer != 0 ? ensureSource(s) : 0;
    if (src == 0) return;
    s.al->alSourcei(src, AL_BUFFER, static_cast<ALint>(buffer));
    s.al->alSourcei(src, AL_LOOPING, sound_->looping() ? AL_TRUE : AL_FALSE);
    s.al->alSourceRewind(src);  // initial state: ready, not playing
    attached_ = true;
  }

  void stop() override {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    if (spent_) return;
    spent_ = true;
    releaseSource(s);
    sound_.reset();
  }

  void setPaused(bool paused) override {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    const ALuint src = spent_ ? 0 : current(s);
    if (src == 0 || !attached_) return;
    const ALint now = sourceState(s.al, src);
    if (paused && now == AL_PLAYING) s.al->alSourcePause(src);
    if (voice_) {
      if (paused) {
        voice_->setWanted(false);
      } else if (!voice_->finished()) {
        // Music that ran dry while it was held goes on once topped up.
        voice_->setWanted(true);
        if (now == AL_STOPPED) voice_->refill();
      }
    }
    // A sound that has played to its end stays finished.
    if (!paused && (now == AL_PAUSED || now == AL_INITIAL)) s.al->alSourcePlay(src);
  }

  void setVolume(float volume) override {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    if (spent_) return;
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (const ALuint src = current(s)) s.al->alSourcef(src, AL_GAIN, volume_);
  }

  void setPan(float pan) override {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    if (spent_) return;
    pan_ = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    if (const ALuint src = current(s)) applyPan(s, src);
  }

  void setRate(float rate) override {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    if (spent_) return;
    // OpenAL takes only positive pitches.
    rate_ = std::isfinite(rate) ? std::clamp(rate, 1.0f / 64, 64.0f) : 1.0f;
    if (const ALuint src = current(s)) s.al->alSourcef(src, AL_PITCH, rate_);
  }

  void setDepth(float) override {}

  bool playing() const override {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    if (spent_ || source_ == 0 || generation_ != s.generation || !s.live()) return false;
    return soundingNow(s, source_);
  }

  // The device is closing, or the channel is spent.
  void releaseSource(AudioState& s) {
    if (const ALuint src = current(s)) {
      dropVoice(s, voice_);
      freeSource(s.al, src);
    }
    voice_.reset();
    source_ = 0;
    attached_ = false;
  }
  void dropSound() { sound_.reset(); }

 private:
  // The source on the current device, or 0.
  ALuint current(AudioState& s) {
    if (generation_ != s.generation) {
      generation_ = s.generation;
      source_ = 0;
      attached_ = false;
      voice_.reset();  // its buffers went with the old device
    }
    return s.live() ? source_ : 0;
  }

  // Playing; streamed music also while it waits to be topped up.
  bool soundingNow(AudioState& s, ALuint src) const {
    return voice_ ? voice_->playing() : sourceState(s.al, src) == AL_PLAYING;
  }

  void cueStream(AudioState& s) {
    auto decoder = sound_->openStream();
    const ALuint src = decoder ? ensureSource(s) : 0;
    if (src == 0) return;
    s.al->alSourcei(src, AL_LOOPING, AL_FALSE);  // the voice loops the track itself
    auto voice = std::make_unique<StreamVoice>(s.al, src, std::move(decoder), sound_->looping());
    if (!voice->start()) {
      voice->release();
      return;
    }
    voice_ = std::move(voice);
    s.voices.insert(voice_.get());
    ensurePump(s);
    attached_ = true;
  }

  ALuint ensureSource(AudioState& s) {
    if (const ALuint src = current(s)) return src;
    const AlLibrary* al = s.al;
    ALuint id = 0;
    for (int attempt = 0; attempt < 2 && id == 0; ++attempt) {
      al->alGetError();
      al->alGenSources(1, &id);
      if (al->alGetError() != AL_NO_ERROR) {
        id = 0;
        // Out of sources: free the forgotten ones that are still playing.
        if (attempt == 0 && !s.orphans.empty()) {
          for (auto& o : s.orphans) freeOrphan(s, o);
          auto done = std::move(s.orphans);
          s.orphans.clear();
        }
      }
    }
    if (id == 0) return 0;
    source_ = id;
    // Panning places the source on a unit circle around the listener; no
    // distance attenuation applies.
    al->alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    al->alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
    al->alSourcef(id, AL_GAIN, volume_);
    al->alSourcef(id, AL_PITCH, rate_);
    applyPan(s, id);
    return id;
  }

  void applyPan(AudioState& s, ALuint src) {
    // Only mono sounds are positioned by OpenAL; stereo ones play as recorded.
    s.al->alSource3f(src, AL_POSITION, pan_, 0.0f, -std::sqrt(1.0f - pan_ * pan_));
  }

  std::shared_ptr<SoundImpl> sound_;
  std::unique_ptr<StreamVoice> voice_;
  ALuint source_ = 0;
  uint64_t generation_ = 0;
  bool attached_ = false;
  bool spent_ = false;
  float volume_ = 1.0f;
  float pan_ = 0.0f;
  float rate_ = 1.0f;
};

void closeDevice(AudioState& s) {
  if (s.device == nullptr) return;
  if (s.live()) {
    stopPump(s);
    for (ChannelImpl* channel : s.channels) channel->releaseSource(s);
    for (auto& o : s.orphans) freeOrphan(s, o);
    s.voices.clear();
    {
      auto done = std::move(s.orphans);
      s.orphans.clear();
    }  // forgotten sounds may go here, with the context still up
    for (SoundImpl* sound : s.sounds) sound->releaseBuffer(s);
    s.al->alcMakeContextCurrent(nullptr);
    s.al->alcDestroyContext(s.context);
  }
  s.al->alcCloseDevice(s.device);
  s.context = nullptr;
  s.device = nullptr;
  ++s.generation;
}

bool openDevice(AudioState& s) {
  s.al = detail::openAlLibrary(s.error);
  if (s.al == nullptr) return false;
  ALCdevice* device = s.al->alcOpenDevice(nullptr);
  if (device == nullptr) {
    s.error = "OpenAL found no audio device";
    return false;
  }
  // OpenAL Soft's null output plays nothing: that is no device either. (Its
  // plain device specifier names the library; the full name names the output.)
  const ALCchar* name = s.al->alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
  if (name != nullptr && std::string(name) == "No Output") {
    s.al->alcCloseDevice(device);
    s.error = "OpenAL found no audio device";
    return false;
  }
  ALCcontext* context = s.al->alcCreateContext(device, nullptr);
  if (context == nullptr || !s.al->alcMakeContextCurrent(context)) {
    if (context != nullptr) s.al->alcDestroyContext(context);
    s.al->alcCloseDevice(device);
    s.error = "OpenAL could not create a context";
    return false;
  }
  s.device = device;
  s.context = context;
  s.al->alDistanceModel(AL_NONE);
  ++s.generation;
  s.error.clear();
  if (!s.exitHook) {
    // Closes the device before the game's global sounds are destroyed.
    s.exitHook = true;
    std::atexit(shutdownAudio);
  }
  return true;
}

std::shared_ptr<ChannelImpl> makeChannel() {
  auto channel = std::make_shared<ChannelImpl>();
  AudioState& s = state();
  std::lock_guard lock(s.mutex);
  s.channels.insert(channel.get());
  return channel;
}

ChannelPtr cueInto(const SoundPtr& sound, ChannelPtr channel, bool start) {
  if (!channel) channel = makeChannel();
  auto* impl = dynamic_cast<ChannelImpl*>(channel.get());
  if (impl == nullptr) return channel;
  impl->cue(std::dynamic_pointer_cast<SoundImpl>(sound));
  if (start) impl->setPaused(false);
  return channel;
}

}  // namespace

std::vector<std::string> audioDrivers() { return {std::begin(kDrivers), std::end(kDrivers)}; }

bool setAudioDriver(const std::string& name) {
  AudioState& s = state();
  std::lock_guard lock(s.mutex);
  const std::string wanted = toLower(name);
  const char* const* found = std::find_if(std::begin(kDrivers), std::end(kDrivers),
                                          [&](const char* d) { return toLower(d) == wanted; });
  if (found == std::end(kDrivers) || std::string(*found) == "None") {
    closeDevice(s);
    s.driver = "None";
    return found != std::end(kDrivers);
  }
  // Every other name stands for the default OpenAL device; one already open
  // is kept, so channels that play go on playing.
  if (s.live() || openDevice(s)) {
    s.driver = *found;
    return true;
  }
  s.driver = "None";
  return false;
}

std::string audioDriver() {
  AudioState& s = state();
  std::lock_guard lock(s.mutex);
  return s.driver;
}

std::string audioDriverError() {
  AudioState& s = state();
  std::lock_guard lock(s.mutex);
  return s.error;
}

void shutdownAudio() {
  AudioState& s = state();
  std::lock_guard lock(s.mutex);
  closeDevice(s);
  s.driver = "None";
}

namespace {

SoundPtr keep(std::shared_ptr<SoundImpl> sound) {
  AudioState& s = state();
  std::lock_guard lock(s.mutex);
  s.sounds.insert(sound.get());
  sound->buffer(s);  // a whole sound goes straight into OpenAL when a device is up
  return sound;
}

// Streamed when asked and the bytes are Ogg Vorbis: only they are kept, and
// decoded as the music plays.
SoundPtr streamedSound(detail::OggStream::Bytes bytes, int flags) {
  auto probe = detail::OggStream::open(bytes);
  if (!probe) return nullptr;
  return keep(std::make_shared<SoundImpl>(std::move(bytes), *probe, (flags & kSoundLoop) != 0));
}

}  // namespace

SoundPtr loadSoundFromMemory(std::span<const uint8_t> bytes, int flags) {
  if ((flags & kSoundStream) != 0 && detail::isOggVorbis(bytes))
    return streamedSound(std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end()), flags);
  auto pcm = detail::decodeSound(bytes);
  if (!pcm) return nullptr;
  return keep(std::make_shared<SoundImpl>(std::move(*pcm), (flags & kSoundLoop) != 0));
}

SoundPtr loadSound(const std::string& path, int flags) {
  auto bytes = readFile(path);
  if (!bytes) return nullptr;
  if ((flags & kSoundStream) != 0 && detail::isOggVorbis(*bytes))
    return streamedSound(std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)), flags);
  return loadSoundFromMemory(*bytes, flags);
}

ChannelPtr allocChannel() {
  {
    AudioState& s = state();
    std::lock_guard lock(s.mutex);
    reapOrphans(s);
  }
  return makeChannel();
}

ChannelPtr playSound(const SoundPtr& sound, ChannelPtr channel) {
  return cueInto(sound, std::move(channel), true);
}

ChannelPtr cueSound(const SoundPtr& sound, ChannelPtr channel) {
  return cueInto(sound, std::move(channel), false);
}

}  // namespace platform
