// Sound files decoded to PCM: WAV (PCM 8 and 16 bit, mono and stereo) and
// Ogg Vorbis, told apart by their first bytes.
#pragma once

#include <cstddef>
#include <cstdint>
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

}  // namespace platform::detail
