/*
 * Feeds an OpenAL source from an OggStream: start fills the buffers it can, refill recycles played
 * ones through spare_, and ended_ latches once the decoder or the device gives out.
 */
#include "platform/audio/StreamVoice.h"

#include <utility>

namespace platform::detail {

StreamVoice::StreamVoice(const AlLibrary* al, ALuint source, std::unique_ptr<OggStream> decoder,
                         bool loop)
    : al_(al),
      source_(source),
      decoder_(std::move(decoder)),
      loop_(loop),
      format_(decoder_->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16),
      chunk_(kChunkFrames * static_cast<size_t>(decoder_->channels()) * 2) {}

ALint StreamVoice::sourceInt(ALenum what) const {
  ALint value = 0;
  al_->alGetSourcei(source_, what, &value);
  return value;
}

bool StreamVoice::queueOne(ALuint buffer) {
  if (ended_) return false;
  const size_t bytes = decoder_->read(chunk_, loop_);
  if (bytes == 0) {
    ended_ = true;
    return false;
  }
  // Clears any earlier error so the check below sees only these two calls.
  al_->alGetError();
  al_->alBufferData(buffer, format_, chunk_.data(), static_cast<ALsizei>(bytes), decoder_->rate());
  al_->alSourceQueueBuffers(source_, 1, &buffer);
  if (al_->alGetError() != AL_NO_ERROR) {
    ended_ = true;  // a device that refuses the data will not take more
    return false;
  }
  return true;
}

bool StreamVoice::start() {
  al_->alGetError();
  al_->alGenBuffers(kBuffers, buffers_.data());
  if (al_->alGetError() != AL_NO_ERROR) return false;
  made_ = true;
  int queued = 0;
  for (ALuint buffer : buffers_) {
    if (queueOne(buffer)) {
      ++queued;
    } else {
      spare_.push_back(buffer);
    }
  }
  al_->alSourceRewind(source_);  // initial: ready, not playing
  return queued > 0;
}

void StreamVoice::refill() {
  if (!made_) return;
  for (ALint done = sourceInt(AL_BUFFERS_PROCESSED); done > 0; --done) {
    ALuint buffer = 0;
    al_->alSourceUnqueueBuffers(source_, 1, &buffer);
    spare_.push_back(buffer);
  }
  while (!spare_.empty() && queueOne(spare_.back())) spare_.pop_back();
  // Played dry (the refill came late): go on where the music is.
  if (wanted_ && sourceInt(AL_SOURCE_STATE) == AL_STOPPED && sourceInt(AL_BUFFERS_QUEUED) > 0)
    al_->alSourcePlay(source_);
}

bool StreamVoice::finished() const {
  return !made_ || (ended_ && sourceInt(AL_SOURCE_STATE) == AL_STOPPED);
}

bool StreamVoice::playing() const {
  const ALint state = sourceInt(AL_SOURCE_STATE);
  if (state == AL_PLAYING) return true;
  // A wanted source that stopped with data still to come counts as playing across the gap until
  // refill restarts it.
  return made_ && wanted_ && state == AL_STOPPED && !ended_;
}

void StreamVoice::release() {
  if (!made_) return;
  al_->alSourceStop(source_);
  // Setting AL_BUFFER to 0 on the stopped source unqueues everything, so all the buffers can be
  // deleted.
  al_->alSourcei(source_, AL_BUFFER, 0);
  al_->alDeleteBuffers(kBuffers, buffers_.data());
  made_ = false;
  spare_.clear();
}

}  // namespace platform::detail
