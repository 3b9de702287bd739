// Music played as it is decoded: an OpenAL source fed through a short queue
// of buffers, each refilled from the Ogg Vorbis decoder once it has played.
// A looping track goes on from its start within the same buffer, so the
// loop has no gap. The caller serialises every call (the audio lock).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AlLibrary.h"
#include "platform/audio/SoundDecoder.h"

namespace platform::detail {

class StreamVoice {
 public:
  static constexpr int kBuffers = 6;
  static constexpr size_t kChunkFrames = 4096;  // about 0.09 s at 44.1 kHz

  // `source` is the caller's: stopped, with no buffer attached.
  StreamVoice(const AlLibrary* al, ALuint source, std::unique_ptr<OggStream> decoder, bool loop);
  StreamVoice(const StreamVoice&) = delete;
  StreamVoice& operator=(const StreamVoice&) = delete;

  // Makes the buffers and queues the start of the track, leaving the source
  // ready (initial state). False when nothing could be queued.
  bool start();
  // Takes back the buffers that have played, decodes into them and queues
  // them again; a source that ran dry while it should sound plays again.
  void refill();
  // Whether the track should sound (started and not paused).
  void setWanted(bool wanted) { wanted_ = wanted; }
  bool wanted() const { return wanted_; }
  // Played to its end: nothing more to decode and nothing left queued.
  bool finished() const;
  // Sounding, or about to sound again after running dry.
  bool playing() const;
  // Stops the source, takes its queue away and deletes the buffers; the
  // source stays the caller's. Call while the device is still open.
  void release();

 private:
  ALint sourceInt(ALenum what) const;
  bool queueOne(ALuint buffer);

  const AlLibrary* al_;
  ALuint source_;
  std::unique_ptr<OggStream> decoder_;
  bool loop_;
  ALenum format_;
  std::array<ALuint, kBuffers> buffers_{};
  std::vector<ALuint> spare_;  // buffers not queued
  std::vector<uint8_t> chunk_;
  bool ended_ = false;   // the decoder has given all it has
  bool wanted_ = false;
  bool made_ = false;
};

}  // namespace platform::detail
