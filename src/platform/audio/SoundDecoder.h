// Sound files decoded to PCM: WAV (PCM 8 and 16 bit, mono and stereo) and
// Ogg Vorbis, told apart by their first bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform::detail {

struct PcmSound {
  // Interleaved frames: 8-bit unsigned or 16-bit signed, native (little) endian.
  std::vector<uint8_t> samples;
  int channels = 0;  // 1 or 2
  int bits = 0;      // 8 or 16
  int rate = 0;      // frames per second
  size_t frameBytes() const { return static_cast<size_t>(channels * bits / 8); }
  size_t frames() const { return frameBytes() ? samples.size() / frameBytes() : 0; }
};

// Each answers nothing for bytes that are not a sound of its kind, hold no
// sample, or are too damaged to play. Damaged sizes are clamped to the data
// actually there.
std::optional<PcmSound> decodeWav(std::span<const uint8_t> bytes);
std::optional<PcmSound> decodeOggVorbis(std::span<const uint8_t> bytes);
std::optional<PcmSound> decodeSound(std::span<const uint8_t> bytes);

bool isOggVorbis(std::span<const uint8_t> bytes);

// An Ogg Vorbis file decoded a piece at a time, as it plays: 16-bit
// interleaved PCM of the first link's format (a chained file ends where the
// format changes, as the whole decode does).
class OggStream {
 public:
  using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
  // Nothing when the bytes are not a Vorbis stream that can be played.
  static std::unique_ptr<OggStream> open(Bytes bytes);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  // Length in seconds; 0 when unknown.
  double seconds() const { return seconds_; }
  // Fills `out` with up to its size in whole frames and answers the bytes
  // written; at the end of the stream a looping read goes on from the start
  // within the same call, so a loop has no gap. 0: the end (or damage past
  // repair) and nothing more will come.
  size_t read(std::span<uint8_t> out, bool loop);

 private:
  struct File;
  OggStream() = default;
  bool rewind();

  Bytes bytes_;
  std::unique_ptr<File> file_;
  int channels_ = 0;
  int rate_ = 0;
  double seconds_ = 0;
  int link_ = -1;
  bool over_ = false;
};

}  // namespace platform::detail
