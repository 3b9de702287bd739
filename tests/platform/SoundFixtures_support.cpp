/*
 * Builds test sounds and reads them back. tone fills interleaved 16-bit sine samples. makeWav
 * writes a RIFF/WAVE image whose numbers are all little-endian, using the put helpers. makeWav16
 * passes the samples' bytes to makeWav. readWav16 walks the chunks of a file on disk and returns
 * the "data" samples only after a 16-bit PCM "fmt " chunk has come before them.
 */
#include "platform/SoundFixtures.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace testsupport {

namespace {

// Writes the low byte first, so 0x1234 becomes 34 12; bits above the low 16 are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// Writes the low half and then the high half, giving four bytes with the least significant first.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
// Copies exactly four characters with no terminator, so the tag needs at least four characters.
void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<int16_t> tone(double hz, double seconds, int rate, int channels, double amplitude) {
  // Frames are seconds * rate, truncated: 0.01 s at 44100 Hz gives 441 frames, and each frame
  // holds one sample per channel.
  const size_t frames = static_cast<size_t>(seconds * rate);
  std::vector<int16_t> out;
  out.reserve(frames * channels);
  for (size_t i = 0; i < frames; ++i) {
    // At the default amplitude of 0.5 the peak is lround(0.5 * 32767) = 16384.
    const auto v = static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(2 * M_PI * hz * i / rate)));
    for (int c = 0; c < channels; ++c) out.push_back(v);
  }
  return out;
}

std::vector<uint8_t> makeWav(int channels, int bits, int rate, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out;
  putTag(out, "RIFF");
  // The RIFF length counts everything after its own 8-byte header: 4 for "WAVE", 8 + 16 for the
  // fmt chunk, 8 for the data header, then the data.
  put32(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size()));
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, rate);
  // Byte rate and block size come from channels * bits / 8; stereo 16-bit at 44100 Hz gives 176400
  // and 4.
  put32(out, rate * channels * bits / 8);
  put16(out, channels * bits / 8);
  put16(out, bits);
  putTag(out, "data");
  put32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::vector<uint8_t> makeWav16(int channels, int rate, const std::vector<int16_t>& frames) {
  std::vector<uint8_t> data(frames.size() * 2);
  std::memcpy(data.data(), frames.data(), data.size());
  return makeWav(channels, 16, rate, data);
}

bool readWav16(const std::string& path, WavContent& out) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  // Little-endian readers that index into b. Each caller checks the bounds first.
  const auto u16 = [&](size_t at) { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); };
  const auto u32 = [&](size_t at) { return u16(at) | (u16(at + 2) << 16); };
  int bits = 0;
  // Each chunk is an 8-byte header, a four-character tag and then a length, followed by its body.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t length = u32(at + 4);
    const size_t body = at + 8;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && body + 16 <= b.size()) {
      const uint32_t format = u16(body);
      out.channels = static_cast<int>(u16(body + 2));
      out.rate = static_cast<int>(u32(body + 4));
      bits = static_cast<int>(u16(body + 14));
      // WAVE_FORMAT_EXTENSIBLE counts as PCM when its sub-format is.
      if (format != 1 && !(format == 0xFFFE && body + 26 <= b.size() && u16(body + 24) == 1)) return false;
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      // bits is still 0 when no fmt chunk came before data, so that case fails too.
      if (bits != 16) return false;
      // A length that runs past the end of the file is cut to the bytes present, and an odd last
      // byte is dropped by the halving.
      const size_t n = std::min<size_t>(length, b.size() - body) / 2;
      out.samples.resize(n);
      std::memcpy(out.samples.data(), b.data() + body, n * 2);
      return true;
    }
    // Bodies of odd length are followed by one pad byte: a length of 3 puts the next chunk at body
    // + 4.
    at = body + length + (length & 1);
  }
  // This is reached when no data chunk is found. channels and rate may already have been filled
  // in.
  return false;
}

}  // namespace testsupport
