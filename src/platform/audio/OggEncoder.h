// Ogg Vorbis encoding of 16-bit PCM, for making sound files (tests and
// the data tool); the game itself only decodes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// `samples` are interleaved frames of `channels` (1 or 2) at `rate` Hz;
// `quality` from -0.1 to 1. Empty on failure.
std::vector<uint8_t> encodeOggVorbis(std::span<const int16_t> samples, int channels, int rate,
                                     float quality = 0.4f);

}  // namespace platform
