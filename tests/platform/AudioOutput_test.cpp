// The real OpenAL Soft output, without a sound card: OpenAL Soft's "wave"
// back end writes what it mixes to a WAV file, which the test then reads.
// OpenAL Soft reads its settings once per process, so each run happens in a
// child process of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "platform/Audio.h"
#include "platform/SoundFixtures.h"
#include "platform/audio/OggEncoder.h"
#include "platform/System.h"
#include "support/TempDir.h"

using namespace platform;
using testsupport::TempDir;

namespace {

// Runs `body` in a child process: its exit code, and what it wrote to `say`.
int inChild(const std::function<int(std::string& say)>& body, std::string& said) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    std::string say;
    const int code = body(say);
    [[maybe_unused]] ssize_t n = write(pipeFds[1], say.data(), say.size());
    _exit(code);
  }
  close(pipeFds[1]);
  char buffer[512];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits until the channel has played out; false on a timeout.
bool playsOut(const ChannelPtr& channel) {
  const int64_t until = millisecs() + 5000;
  while (channel->playing()) {
    if (millisecs() > until) return false;
    delay(5);
  }
  return true;
}

struct Region {
  size_t first, last;  // frames
};

// Stretches of sound louder than `threshold` on either channel, with gaps
// shorter than `bridge` frames (a sine's zero crossings) bridged.
std::vector<Region> loudRegions(const std::vector<int16_t>& stereo, int threshold, size_t bridge) {
  std::vector<Region> regions;
  for (size_t f = 0; f < stereo.size() / 2; ++f) {
    if (std::abs(stereo[2 * f]) < threshold && std::abs(stereo[2 * f + 1]) < threshold) continue;
    if (!regions.empty() && f - regions.back().last <= bridge) {
      regions.back().last = f;
    } else {
      regions.push_back({f, f});
    }
  }
  return regions;
}

double rms(const std::vector<int16_t>& stereo, const Region& r, int channel) {
  double sum = 0;
  for (size_t f = r.first; f <= r.last; ++f) sum += double(stereo[2 * f + channel]) * stereo[2 * f + channel];
  return std::sqrt(sum / double(r.last - r.first + 1));
}

int crossings(const std::vector<int16_t>& stereo, const Region& r, int channel) {
  int n = 0;
  for (size_t f = r.first + 1; f <= r.last; ++f) {
    if ((stereo[2 * (f - 1) + channel] < 0) != (stereo[2 * f + channel] < 0)) ++n;
  }
  return n;
}

TEST(AudioOutput, PlaysThroughOpenAlIntoAWaveFile) {
  TempDir dir;
  const std::string out = dir.file("out.wav");
  const std::string conf = dir.file("alsoft.conf");
  std::ofstream(conf) << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\nfrequency=44100\n"
                         "[wave]\nfile=" << out << "\n";

  std::string said;
  const int code = inChild(
      [&](std::string& say) {
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        // Loaded, and its channel made, while the driver is still "None".
        const auto centre = loadSoundFromMemory(testsupport::makeWav16(1, 22050, testsupport::tone(440, 0.5, 22050, 1)));
        const ChannelPtr channel = allocChannel();
        if (!setAudioDriver("openal")) {
          say = audioDriverError();
          return 2;
        }
        if (audioDriver() != "OpenAL") return 3;
        // A centred 440 Hz tone, a pause, a 660 Hz tone panned hard left, a
        // pause, and an 880 Hz tone whose channel is let go at once.
        const auto left = loadSoundFromMemory(testsupport::makeWav16(1, 22050, testsupport::tone(660, 0.3, 22050, 1)));
        const auto forgotten = loadSoundFromMemory(testsupport::makeWav16(1, 22050, testsupport::tone(880, 0.2, 22050, 1)));
        if (!centre || !left || !forgotten) return 4;
        playSound(centre, channel);
        if (!channel->playing()) return 5;
        if (!playsOut(channel)) return 6;
        delay(200);
        const ChannelPtr panned = cueSound(left);
        panned->setPan(-1.0f);
        if (panned->playing()) return 7;  // cued: waits for the resume
        panned->setPaused(false);
        if (!panned->playing()) return 8;
        if (!playsOut(panned)) return 9;
        panned->setPaused(false);  // played out: stays finished
        if (panned->playing()) return 10;
        delay(200);
        playSound(forgotten);
        delay(400);
        delay(100);
        shutdownAudio();
        return audioDriver() == "None" ? 0 : 11;
      },
      said);
  if (code == 2) {
    FAIL() << "OpenAL Soft could not start (is the Debian package libopenal1 installed?): " << said;
  }
  ASSERT_EQ(code, 0) << said;

  testsupport::WavContent wav;
  ASSERT_TRUE(testsupport::readWav16(out, wav)) << "OpenAL Soft wrote no 16-bit WAV to " << out;
  ASSERT_EQ(wav.channels, 2);
  ASSERT_EQ(wav.rate, 44100);
  const auto regions = loudRegions(wav.samples, 2000, 441);
  ASSERT_EQ(regions.size(), 3u) << "expected the three tones, found " << regions.size() << " loud stretches";

  const Region& a = regions[0];
  EXPECT_NEAR((a.last - a.first + 1) / 44100.0, 0.5, 0.03);
  EXPECT_NEAR(crossings(wav.samples, a, 0), 440, 25);
  const double balance = rms(wav.samples, a, 0) / rms(wav.samples, a, 1);
  EXPECT_GT(balance, 0.8);
  EXPECT_LT(balance, 1.25);
  EXPECT_GT(rms(wav.samples, a, 0), 3000);

  const Region& b = regions[1];
  EXPECT_NEAR((b.last - b.first + 1) / 44100.0, 0.3, 0.03);
  EXPECT_NEAR(crossings(wav.samples, b, 0), 396, 25);
  EXPECT_GT(rms(wav.samples, b, 0), 4 * rms(wav.samples, b, 1)) << "pan -1 should sound on the left";

  const Region& c = regions[2];
  EXPECT_NEAR((c.last - c.first + 1) / 44100.0, 0.2, 0.03) << "a released channel plays to its end";
  EXPECT_NEAR(crossings(wav.samples, c, 1), 352, 25);
}

// Settings that make OpenAL Soft write what it mixes to `out`.
std::string waveSettings(const TempDir& dir, const std::string& out) {
  const std::string conf = dir.file("alsoft.conf");
  std::ofstream(conf) << "[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\nfrequency=44100\n"
                         "[wave]\nfile=" << out << "\n";
  return conf;
}

// Streamed music, decoded as it plays through a queue much shorter than the
// tracks: a looping track goes round without a gap, a pause holds its
// place, and a track that does not loop plays to its end and then stops by
// itself.
TEST(AudioOutput, StreamedMusicLoopsWithoutAGapAndPlaysToItsEnd) {
  TempDir dir;
  const std::string out = dir.file("out.wav");
  const std::string conf = waveSettings(dir, out);
  std::string said;
  const int code = inChild(
      [&](std::string& say) {
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        if (!setAudioDriver("openal")) {
          say = audioDriverError();
          return 2;
        }
        // 0.4 s of 440 Hz is a whole number of cycles, so its loop is seamless.
        const auto loopOgg = encodeOggVorbis(testsupport::tone(440, 0.4, 22050, 1), 1, 22050, 0.6f);
        const auto onceOgg = encodeOggVorbis(testsupport::tone(660, 1.2, 44100, 2), 2, 44100, 0.6f);
        const auto looped = loadSoundFromMemory(loopOgg, kSoundLoop | kSoundStream);
        const auto once = loadSoundFromMemory(onceOgg, kSoundStream);
        if (!looped || !once) return 4;
        // Four times round the loop, a pause, and once round again.
        const ChannelPtr music = cueSound(looped);
        if (music->playing()) return 5;
        music->setPaused(false);
        delay(1600);
        if (!music->playing()) return 6;
        music->setPaused(true);
        if (music->playing()) return 7;
        delay(300);
        music->setPaused(false);
        delay(400);
        music->stop();
        if (music->playing()) return 8;
        delay(300);
        const ChannelPtr track = playSound(once);
        const int64_t until = millisecs() + 3000;
        while (track->playing() && millisecs() < until) delay(10);
        if (track->playing()) return 9;
        delay(200);
        track->setPaused(false);  // played out: stays finished
        if (track->playing()) return 10;
        shutdownAudio();
        return 0;
      },
      said);
  if (code == 2) FAIL() << "OpenAL Soft could not start: " << said;
  ASSERT_EQ(code, 0) << said;

  testsupport::WavContent wav;
  ASSERT_TRUE(testsupport::readWav16(out, wav)) << "OpenAL Soft wrote no 16-bit WAV to " << out;
  const auto regions = loudRegions(wav.samples, 2000, 441);
  ASSERT_EQ(regions.size(), 3u) << "expected the loop, its resumption and the track, found "
                                << regions.size() << " loud stretches";
  const double first = (regions[0].last - regions[0].first + 1) / 44100.0;
  const double second = (regions[1].last - regions[1].first + 1) / 44100.0;
  const double third = (regions[2].last - regions[2].first + 1) / 44100.0;
  EXPECT_NEAR(first, 1.6, 0.1) << "four times round without a break";
  EXPECT_NEAR(crossings(wav.samples, regions[0], 0) / first, 880, 20);
  EXPECT_NEAR(second, 0.4, 0.1);
  EXPECT_NEAR(third, 1.2, 0.03) << "the whole track, decoded as it played";
  EXPECT_NEAR(crossings(wav.samples, regions[2], 1) / third, 1320, 20);
}

TEST(AudioOutput, WithoutAnAudioDeviceTheDriverIsNone) {
  std::string said;
  const int code = inChild(
      [](std::string& say) {
        // Only OpenAL Soft's null output, which plays nothing: no device.
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("ALSOFT_CONF", "/dev/null", 1);
        if (setAudioDriver("OpenAL")) return 2;
        if (audioDriver() != "None") return 3;
        say = audioDriverError();
        const auto sound = loadSoundFromMemory(testsupport::makeWav16(1, 8000, testsupport::tone(440, 0.2, 8000, 1)));
        if (!sound) return 4;
        const ChannelPtr channel = playSound(sound);
        channel->setVolume(0.5f);
        return channel->playing() ? 5 : 0;
      },
      said);
  EXPECT_EQ(code, 0) << said;
  EXPECT_FALSE(said.empty());
}

}  // namespace
