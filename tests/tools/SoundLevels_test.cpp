// The generated sounds, measured as they ship: every effect at an even
// loudness with headroom, and the music's loop point seamless and inside
// the full arrangement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "../../tools/datatool/Manifest.h"
#include "platform/Files.h"
#include "platform/audio/SoundDecoder.h"

namespace {

const std::string kShare = std::string(QUILL_SHARE_DIR) + "/";

// The loudness rule of the data set: whole-file RMS within this band,
// peaks below the ceiling (dB relative to full scale, a full-scale square
// wave being 0 dB).
constexpr double kTargetRmsDb = -18.0;
constexpr double kRmsToleranceDb = 3.0;
constexpr double kPeakCeilingDb = -0.3;

struct Samples {
  std::vector<float> data;  // interleaved, -1..1
  int channels = 0, rate = 0;
  size_t frames() const { return channels ? data.size() / size_t(channels) : 0; }
  float at(size_t frame, int channel) const { return data[frame * size_t(channels) + size_t(channel)]; }
};

Samples decoded(const std::string& path) {
  Samples s;
  auto bytes = platform::readFile(kShare + path);
  if (!bytes) return s;
  auto pcm = platform::detail::decodeSound(*bytes);
  if (!pcm || pcm->bits != 16) return s;
  s.channels = pcm->channels;
  s.rate = pcm->rate;
  s.data.resize(pcm->samples.size() / 2);
  for (size_t i = 0; i < s.data.size(); ++i) {
    int16_t v;
    std::memcpy(&v, pcm->samples.data() + 2 * i, 2);
    s.data[i] = float(v) / 32768.0f;
  }
  return s;
}

double dB(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

// RMS over the frames [first, last), all channels together.
double rmsOf(const Samples& s, size_t first, size_t last) {
  double sum = 0;
  size_t n = 0;
  for (size_t f = first; f < last; ++f) {
    for (int c = 0; c < s.channels; ++c) {
      sum += double(s.at(f, c)) * s.at(f, c);
      ++n;
    }
  }
  return n ? std::sqrt(sum / double(n)) : 0.0;
}

// RMS of the steps from sample to sample over the frames [first, last).
double brightnessOf(const Samples& s, size_t first, size_t last) {
  double sum = 0;
  size_t n = 0;
  for (size_t f = std::max<size_t>(first, 1); f < last; ++f) {
    for (int c = 0; c < s.channels; ++c) {
      const double d = double(s.at(f, c)) - s.at(f - 1, c);
      sum += d * d;
      ++n;
    }
  }
  return n ? std::sqrt(sum / double(n)) : 0.0;
}

double peakOf(const Samples& s) {
  float peak = 0;
  for (float v : s.data) peak = std::max(peak, std::fabs(v));
  return peak;
}

TEST(SoundLevels, EveryEffectIsEvenlyLoudWithHeadroom) {
  const auto manifest = datatool::Manifest::load(std::string(QUILL_TEST_SOURCE_DIR) +
                                                 "/../tools/datatool/manifest.txt");
  int effects = 0;
  std::string table;
  for (const auto& e : manifest.entries()) {
    if (!e.isSound() || e.path.rfind("data/sound/", 0) != 0) continue;
    SCOPED_TRACE(e.path);
    Samples s = decoded(e.path);
    ASSERT_GT(s.frames(), 0u) << "does not decode";
    ++effects;
    const double rms = dB(rmsOf(s, 0, s.frames())), peak = dB(peakOf(s));
    char line[128];
    std::snprintf(line, sizeof line, "  %-28s RMS %6.1f dB  peak %6.1f dB\n",
                  e.path.c_str(), rms, peak);
    table += line;
    EXPECT_NEAR(rms, kTargetRmsDb, kRmsToleranceDb);
    EXPECT_LT(peak, kPeakCeilingDb);
  }
  EXPECT_EQ(effects, 17);
  std::printf("Sound levels:\n%s", table.c_str());
}

TEST(SoundLevels, MusicLoopsWithoutASeamInsideTheFullArrangement) {
  Samples s = decoded("data/music/music.ogg");
  ASSERT_GT(s.frames(), 0u);
  ASSERT_EQ(s.channels, 2);
  const size_t n = s.frames();
  const double seconds = double(n) / s.rate;
  EXPECT_GE(seconds, 110.0) << "about two minutes";
  EXPECT_LE(seconds, 130.0);

  // The last and the first 50 ms, played one after the other: no step at
  // the junction bigger than the steps the music itself makes around it.
  const size_t w = size_t(s.rate / 20);
  for (int c = 0; c < 2; ++c) {
    float largest = 0;
    for (size_t f = n - w + 1; f < n; ++f)
      largest = std::max(largest, std::fabs(s.at(f, c) - s.at(f - 1, c)));
    for (size_t f = 1; f < w; ++f)
      largest = std::max(largest, std::fabs(s.at(f, c) - s.at(f - 1, c)));
    EXPECT_LE(std::fabs(s.at(0, c) - s.at(n - 1, c)), largest) << "a click at the loop point";
  }

  // Inside the full arrangement: the seconds on both sides of the loop
  // point are as loud and as bright as the piece as a whole, not a quiet
  // or bare opening. (Brightness: the level of the sample-to-sample
  // differences, which the tune, the arpeggio and the shaker carry and the
  // pad and the bass hardly do.)
  const size_t span = size_t(s.rate) * 5 / 2;  // a bar
  for (const auto& [from, to, where] : {std::tuple{size_t(0), span, "first"},
                                        std::tuple{n - span, n, "last"}}) {
    EXPECT_GT(dB(rmsOf(s, from, to)), dB(rmsOf(s, 0, n)) - 3.0) << "a quiet " << where << " bar";
    EXPECT_GT(dB(brightnessOf(s, from, to)), dB(brightnessOf(s, 0, n)) - 3.0)
        << "a bare " << where << " bar";
  }
  EXPECT_LT(dB(peakOf(s)), kPeakCeilingDb);
}

}  // namespace
