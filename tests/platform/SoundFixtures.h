// Small sounds made by the tests themselves: tones and WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A sine tone as interleaved 16-bit frames (the same on every channel).
std::vector<int16_t> tone(double hz, double seconds, int rate, int channels, double amplitude = 0.5);

// A canonical RIFF/WAVE file: "fmt " (PCM) then "data".
std::vector<uint8_t> makeWav(int channels, int bits, int rate, const std::vector<uint8_t>& data);
std::vector<uint8_t> makeWav16(int channels, int rate, const std::vector<int16_t>& frames);

// Reads back a PCM WAV file's 16-bit samples (interleaved); false when the
// file is not 16-bit PCM.
struct WavContent {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;
};
bool readWav16(const std::string& path, WavContent& out);

}  // namespace testsupport
