// Writing WAV files (16-bit PCM), for the data tool and tests; Ogg Vorbis
// encoding is in audio/OggEncoder.h.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A RIFF/WAVE file of the samples, interleaved by channel.
std::vector<uint8_t> encodeWav(std::span<const int16_t> samples, int channels, int sampleRate);

}  // namespace platform
