/*
 * Builds a WAV file in memory: a 44-byte header, with a RIFF chunk holding a 16-byte PCM fmt chunk
 * and a data chunk, then the samples, every field little-endian through put16 and put32.
 */
#include "platform/SoundEncode.h"

namespace platform {

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> encodeWav(std::span<const int16_t> samples, int channels, int sampleRate) {
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus the
  // data.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, uint32_t(channels));
  put32(out, uint32_t(sampleRate));
  // Byte rate and block align assume 16-bit samples; e.g. 44100 Hz stereo gives 176400 bytes a
  // second and 4-byte frames.
  put32(out, uint32_t(sampleRate * channels * 2));
  put16(out, uint32_t(channels * 2));
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  // Each sample's two's-complement bits are written low byte first.
  for (int16_t s : samples) put16(out, uint16_t(s));
  return out;
}

}  // namespace platform
