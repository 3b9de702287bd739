// Writing sounds: 16-bit PCM WAV and Ogg Vorbis (libvorbisenc), for the data
// tool and tests. Both give the same bytes for the same samples.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Samples interleaved by channel, -1..1 (clipped). A RIFF/WAVE file.
std::vector<uint8_t> encodeWav(std::span<const float> samples, int channels,
                               int sampleRate);

// Variable bit rate at `quality` (-0.1 .. 1.0, 0.3 is about 112 kbit/s for
// stereo at 44.1 kHz). The stream's serial number is fixed, so the output
// depends on the samples only. Empty when the encoder refuses the format.
std::vector<uint8_t> encodeOggVorbis(std::span<const float> samples, int channels,
                                     int sampleRate, float quality);

}  // namespace platform
