// Sounds and channels without a device: the "None" driver, WAV and Ogg Vorbis
// decoding, damaged files. (The OpenAL output itself: AudioOutput_test.cpp.
// No test here starts OpenAL, whose settings are read once per process.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>

#include "platform/Audio.h"
#include "platform/SoundFixtures.h"
#include "platform/audio/OggEncoder.h"
#include "platform/audio/SoundDecoder.h"
#include "support/TempDir.h"

using namespace platform;
using detail::decodeOggVorbis;
using detail::OggStream;
using detail::decodeSound;
using detail::decodeWav;
using testsupport::makeWav;
using testsupport::makeWav16;
using testsupport::tone;

namespace {

// Copies the samples' in-memory bytes, two per sample, so they can be compared byte for byte with
// decoded PCM.
std::vector<uint8_t> asBytes(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out(samples.size() * 2);
  std::memcpy(out.data(), samples.data(), out.size());
  return out;
}

// An odd trailing byte is dropped, because the byte count is halved and rounded down.
std::vector<int16_t> asSamples(const std::vector<uint8_t>& bytes) {
  std::vector<int16_t> out(bytes.size() / 2);
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

// Sign changes of one channel: about twice the frequency per second.
int zeroCrossings(const std::vector<int16_t>& samples, int channels, int channel = 0) {
  int n = 0;
  // Compares each frame of the chosen channel with that channel's previous frame, stepping by the
  // channel count. For example, a 440 Hz tone lasting 0.5 s crosses zero about 440 * 0.5 * 2 = 440
  // times.
  for (size_t i = channel + channels; i < samples.size(); i += channels) {
    if ((samples[i - channels] < 0) != (samples[i] < 0)) ++n;
  }
  return n;
}

class AudioNone : public ::testing::Test {
 protected:
  // Each test starts on the None driver, so no audio device is ever opened.
  void SetUp() override { ASSERT_TRUE(setAudioDriver("None")); }
};

TEST_F(AudioNone, DriverNames) {
  EXPECT_EQ(audioDrivers(), (std::vector<std::string>{"FreeAudio", "DirectSound", "OpenAL Generic Software",
                                                      "OpenAL", "None"}));
  EXPECT_EQ(audioDriver(), "None");
  // An unknown driver name is refused and the current driver stays as it was.
  EXPECT_FALSE(setAudioDriver("SoundBlaster"));
  EXPECT_EQ(audioDriver(), "None");
  // Driver names are matched without regard to case.
  EXPECT_TRUE(setAudioDriver("nOnE"));
  EXPECT_EQ(audioDriver(), "None");
}

TEST_F(AudioNone, EveryChannelAcceptsEverythingAndNeverPlays) {
  const auto wav = makeWav16(1, 22050, tone(440, 0.2, 22050, 1));
  const SoundPtr sound = loadSoundFromMemory(wav);
  const SoundPtr looped = loadSoundFromMemory(wav, kSoundLoop);
  ASSERT_TRUE(sound);
  ASSERT_TRUE(looped);
  EXPECT_FALSE(sound->looping());
  EXPECT_TRUE(looped->looping());

  const ChannelPtr channel = allocChannel();
  ASSERT_TRUE(channel);
  EXPECT_FALSE(channel->playing());
  // The None driver hands back the channel it was given but never plays it.
  EXPECT_EQ(playSound(sound, channel), channel);
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(cueSound(looped, channel), channel);
  channel->setVolume(0.5f);
  channel->setPan(-1.0f);
  channel->setRate(2.0f);
  channel->setDepth(0.3f);
  channel->setPaused(false);
  channel->setPaused(true);
  EXPECT_FALSE(channel->playing());
  // Stopping twice does no harm, and after a stop, unpausing does not start playback again.
  channel->stop();
  channel->stop();
  channel->setPaused(false);
  EXPECT_FALSE(channel->playing());
  EXPECT_EQ(playSound(sound, channel), channel);  // spent: accepted, ignored

  // Without a channel, playSound makes a new one each time.
  const ChannelPtr fresh = playSound(sound);
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, channel);
  EXPECT_FALSE(fresh->playing());
  // Cueing no sound still gives an idle channel.
  ASSERT_TRUE(cueSound(nullptr));  // no sound: an idle channel
  shutdownAudio();
  EXPECT_EQ(audioDriver(), "None");
  // Channels still work after shutdown, and they still never play.
  EXPECT_FALSE(fresh->playing());
}

struct WavFormat {
  int channels, bits, rate;
};

TEST_F(AudioNone, DecodesWavInEveryFormat) {
  const WavFormat formats[] = {{1, 8, 8000}, {2, 8, 11025}, {1, 16, 22050}, {2, 16, 44100}, {1, 16, 48000}};
  for (const auto& f : formats) {
    // Each buffer holds a tenth of a second. For example, stereo 8-bit at 11025 Hz is 1102 frames,
    // or 2204 bytes.
    const int frames = f.rate / 10;
    std::vector<uint8_t> data(static_cast<size_t>(frames * f.channels * f.bits / 8));
    // Filler bytes that vary from byte to byte, so any reordering or loss shows up in the
    // comparison.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + 7);
    const auto wav = makeWav(f.channels, f.bits, f.rate, data);
    const auto pcm = decodeWav(wav);
    ASSERT_TRUE(pcm) << f.channels << "x" << f.bits << "@" << f.rate;
    EXPECT_EQ(pcm->channels, f.channels);
    EXPECT_EQ(pcm->bits, f.bits);
    EXPECT_EQ(pcm->rate, f.rate);
    EXPECT_EQ(pcm->samples, data);
    const SoundPtr sound = loadSoundFromMemory(wav);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels(), f.channels);
    EXPECT_EQ(sound->sampleRate(), f.rate);
    // The length is frames / rate, so 1102 / 11025 is a little under 0.1 s.
    EXPECT_NEAR(sound->seconds(), double(frames) / f.rate, 1e-9);
  }
}

// A WAV built chunk by chunk, to damage.
struct WavBuilder {
  std::vector<uint8_t> bytes;
  // Writes exactly four bytes, so every tag passed in must be four characters long.
  void tag(const char* t) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(t[i]));
  }
  // Writes the low byte first, as RIFF expects.
  void u16(uint32_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  }
  // Writes the low 16 bits first, then the high 16.
  void u32(uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  // The RIFF size is left at 0 unless a test sets it. The cases below show the decoder ignores
  // this field.
  void header(uint32_t riffSize = 0) {
    tag("RIFF");
    u32(riffSize);
    tag("WAVE");
  }
  // The byte rate and block align are derived from the other fields: mono 16-bit at 8000 Hz gives
  // 16000 and 2. Any length above 16 is padded with zeros.
  void fmt(int format, int channels, int rate, int bits, uint32_t length = 16) {
    tag("fmt ");
    u32(length);
    u16(format);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    for (uint32_t i = 16; i < length; ++i) bytes.push_back(0);
  }
  // The declared length is written apart from the body, so a test can declare a length that does
  // not match. An odd body gets a pad byte, following the RIFF rule of even-sized chunks.
  void chunk(const char* t, const std::vector<uint8_t>& body, uint32_t length) {
    tag(t);
    u32(length);
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) bytes.push_back(0);
  }
};

const std::vector<uint8_t> kFrames = {1, 2, 3, 4, 5, 6, 7, 8};  // four 16-bit mono frames

TEST_F(AudioNone, WavWithOddButPlayableChunks) {
  struct Case {
    const char* what;
    std::function<void(WavBuilder&)> build;
    size_t expectBytes;
  };
  // Each case expects decoding to survive: a declared data size is cut to the bytes actually
  // present, and a trailing half frame is dropped (7 bytes become 6). Chunks may come in any
  // order, unknown chunks are skipped, and fmt may be longer than 16 bytes.
  const Case cases[] = {
      {"RIFF size 0", [](WavBuilder& w) { w.header(0); w.fmt(1, 1, 8000, 16); w.chunk("data", kFrames, 8); }, 8},
      {"RIFF size huge", [](WavBuilder& w) { w.header(0xFFFFFFFF); w.fmt(1, 1, 8000, 16); w.chunk("data", kFrames, 8); }, 8},
      {"data size past the end", [](WavBuilder& w) { w.header(); w.fmt(1, 1, 8000, 16); w.chunk("data", kFrames, 0xFFFFFFF0); }, 8},
      {"half a frame at the end", [](WavBuilder& w) { w.header(); w.fmt(1, 1, 8000, 16); w.chunk("data", {1, 2, 3, 4, 5, 6, 7}, 7); }, 6},
      {"odd chunk before fmt", [](WavBuilder& w) { w.header(); w.chunk("LIST", {9, 9, 9}, 3); w.fmt(1, 1, 8000, 16); w.chunk("data", kFrames, 8); }, 8},
      {"data before fmt", [](WavBuilder& w) { w.header(); w.chunk("data", kFrames, 8); w.fmt(1, 1, 8000, 16); }, 8},
      {"longer fmt", [](WavBuilder& w) { w.header(); w.fmt(1, 1, 8000, 16, 18); w.chunk("data", kFrames, 8); }, 8},
      {"extensible PCM", [](WavBuilder& w) {
         w.header();
         w.fmt(0xFFFE, 1, 8000, 16, 40);
         w.bytes[w.bytes.size() - 16] = 1;  // sub-format GUID begins 01 00: PCM
         w.chunk("data", kFrames, 8);
       }, 8},
  };
  for (const auto& c : cases) {
    WavBuilder w;
    c.build(w);
    const auto pcm = decodeWav(w.bytes);
    ASSERT_TRUE(pcm) << c.what;
    EXPECT_EQ(pcm->samples, std::vector<uint8_t>(kFrames.begin(), kFrames.begin() + c.expectBytes)) << c.what;
    // Anything that decodes must also load as a sound.
    EXPECT_TRUE(loadSoundFromMemory(w.bytes)) << c.what;
  }
}

TEST_F(AudioNone, DamagedOrUnplayableWavIsNull) {
  struct Case {
    const char* what;
    std::function<void(WavBuilder&)> build;
  };
  // Each case must come back empty. The cases include a missing or cut RIFF header or fmt chunk,
  // no data or empty data, float samples, 24-bit samples, four channels or none, a zero rate, and
  // bytes that are no WAV at all.
  const Case cases[] = {
      {"empty", [](WavBuilder&) {}},
      {"RIFF alone", [](WavBuilder& w) { w.tag("RIFF"); }},
      {"not WAVE", [](WavBuilder& w) { w.tag("RIFF"); w.u32(0); w.tag("AVI "); w.fmt(1, 1, 8000, 16); w.chunk("data", kFrames, 8); }},
      {"no fmt", [](WavBuilder& w) { w.header(); w.chunk("data", kFrames, 8); }},
      {"no data", [](WavBuilder& w) { w.header(); w.fmt(1, 1, 8000, 16); }},
      {"empty data", [](WavBuilder& w) { w.header(); w.fmt(1, 1, 8000, 16); w.chunk("data", {}, 0); }},
      {"float samples", [](WavBuilder& w) { w.header(); w.fmt(3, 1, 8000, 32); w.chunk("data", kFrames, 8); }},
      {"extensible float", [](WavBuilder& w) {
         w.header();
         w.fmt(0xFFFE, 1, 8000, 16, 40);
         w.bytes[w.bytes.size() - 16] = 3;
         w.chunk("data", kFrames, 8);
       }},
      {"24-bit", [](WavBuilder& w) { w.header(); w.fmt(1, 1, 8000, 24); w.chunk("data", {1, 2, 3, 4, 5, 6}, 6); }},
      {"four channels", [](WavBuilder& w) { w.header(); w.fmt(1, 4, 8000, 16); w.chunk("data", kFrames, 8); }},
      {"no channels", [](WavBuilder& w) { w.header(); w.fmt(1, 0, 8000, 16); w.chunk("data", kFrames, 8); }},
      {"rate 0", [](WavBuilder& w) { w.header(); w.fmt(1, 1, 0, 16); w.chunk("data", kFrames, 8); }},
      {"fmt cut short", [](WavBuilder& w) { w.header(); w.tag("fmt "); w.u32(16); w.u16(1); w.u16(1); }},
      {"garbage", [](WavBuilder& w) { w.tag("\x01\x02\x03\x04"); w.u32(0xDEADBEEF); }},
  };
  for (const auto& c : cases) {
    WavBuilder w;
    c.build(w);
    // decodeSound picks the format from the content, so these bytes are not treated as Ogg either.
    EXPECT_FALSE(decodeSound(w.bytes)) << c.what;
    EXPECT_EQ(loadSoundFromMemory(w.bytes), nullptr) << c.what;
  }
}

TEST_F(AudioNone, EveryTruncationOfAWavIsSafe) {
  // 0.01 s of stereo at 8000 Hz is 80 frames, or 320 bytes of samples.
  const auto samples = tone(1000, 0.01, 8000, 2);
  const auto wav = makeWav16(2, 8000, samples);
  const auto whole = asBytes(samples);
  // Tries every prefix of the file, from empty to whole.
  for (size_t n = 0; n <= wav.size(); ++n) {
    const auto pcm = decodeWav(std::span(wav.data(), n));
    if (!pcm) continue;
    ASSERT_LE(pcm->samples.size(), whole.size());
    // Four bytes make one 16-bit stereo frame, so a cut never leaves part of a frame.
    EXPECT_EQ(pcm->samples.size() % 4, 0u);
    // Whatever decodes must be the start of the original samples, unchanged.
    EXPECT_TRUE(std::equal(pcm->samples.begin(), pcm->samples.end(), whole.begin())) << n;
  }
}

TEST_F(AudioNone, OggVorbisRoundTrip) {
  const WavFormat formats[] = {{1, 16, 22050}, {2, 16, 44100}};
  for (const auto& f : formats) {
    const auto samples = tone(440, 0.5, f.rate, f.channels);
    const auto ogg = encodeOggVorbis(samples, f.channels, f.rate);
    ASSERT_GT(ogg.size(), 100u);
    // The Ogg file is smaller even than the sample count, which is half the raw PCM byte size.
    ASSERT_LT(ogg.size(), samples.size());  // it compressed
    const auto pcm = decodeSound(ogg);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, f.channels);
    EXPECT_EQ(pcm->bits, 16);
    EXPECT_EQ(pcm->rate, f.rate);
    // The decode gives back exactly as many frames as were encoded.
    EXPECT_EQ(pcm->frames(), samples.size() / f.channels);
    const auto decoded = asSamples(pcm->samples);
    for (int c = 0; c < f.channels; ++c) EXPECT_NEAR(zeroCrossings(decoded, f.channels, c), 440, 10);
    double energy = 0;
    for (int16_t s : decoded) energy += double(s) * s;
    // A sine at half of full scale has an RMS of 0.5 / sqrt(2), about 0.354. Lossy coding is
    // allowed a 0.03 margin.
    EXPECT_NEAR(std::sqrt(energy / decoded.size()) / 32767, 0.5 / std::sqrt(2.0), 0.03);

    const SoundPtr sound = loadSoundFromMemory(ogg, kSoundLoop);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->looping());
    EXPECT_NEAR(sound->seconds(), 0.5, 1e-3);
  }
}

TEST_F(AudioNone, DamagedOggIsNullOrShorterNeverACrash) {
  const auto samples = tone(440, 0.5, 22050, 1);
  const auto ogg = encodeOggVorbis(samples, 1, 22050);
  ASSERT_FALSE(ogg.empty());
  // Cut inside the headers: nothing to play.
  for (size_t n : {size_t{4}, size_t{30}, size_t{100}}) {
    EXPECT_EQ(loadSoundFromMemory(std::span(ogg.data(), n)), nullptr) << n;
  }
  // Cut or spoilt further on: at most what was there.
  for (size_t n = ogg.size() / 2; n < ogg.size(); n += ogg.size() / 7) {
    const auto pcm = decodeOggVorbis(std::span(ogg.data(), n));
    if (pcm) {
      EXPECT_LE(pcm->frames(), samples.size()) << n;
    }
  }
  for (int seed = 1; seed <= 20; ++seed) {
    auto spoilt = ogg;
    // Flips eight bytes per seed, at positions spread over the file by multiplying the seed and k
    // with fixed constants modulo its size.
    for (int k = 0; k < 8; ++k) spoilt[(seed * 7919u + k * 104729u) % spoilt.size()] ^= 0x5A;
    const auto pcm = decodeOggVorbis(spoilt);
    if (pcm) {
      // Damaged data may decode somewhat longer than the original, so it is allowed up to 4096
      // extra frames.
      EXPECT_LE(pcm->frames(), samples.size() + 4096) << seed;
    }
  }
  // A valid page marker followed by filler bytes is still not a loadable stream.
  std::vector<uint8_t> fake = {'O', 'g', 'g', 'S'};
  fake.resize(500, 0x33);
  EXPECT_EQ(loadSoundFromMemory(fake), nullptr);
}

TEST_F(AudioNone, LoadsFromFilesByContentNotName) {
  testsupport::TempDir dir;
  const auto wav = makeWav16(1, 8000, tone(300, 0.05, 8000, 1));
  const auto ogg = encodeOggVorbis(tone(300, 0.05, 8000, 1), 1, 8000);
  // The WAV is saved under an .ogg name and the Ogg under a .wav name, so only the content can
  // decide the format.
  std::ofstream(dir.file("a.ogg"), std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
  std::ofstream(dir.file("b.wav"), std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()), ogg.size());
  std::ofstream(dir.file("c.wav")) << "not a sound";
  EXPECT_TRUE(loadSound(dir.file("a.ogg")));
  EXPECT_TRUE(loadSound(dir.file("b.wav")));
  EXPECT_EQ(loadSound(dir.file("c.wav")), nullptr);
  EXPECT_EQ(loadSound(dir.file("missing.wav")), nullptr);
  // A directory path loads nothing.
  EXPECT_EQ(loadSound(dir.path()), nullptr);
}

// Music decoded a piece at a time gives what the whole decode gives, and a
// looping read goes on from the start without a gap.
TEST_F(AudioNone, StreamedOggReadsInPiecesAndLoopsSeamlessly) {
  const WavFormat formats[] = {{1, 16, 22050}, {2, 16, 44100}};
  for (const auto& f : formats) {
    const auto ogg = std::make_shared<const std::vector<uint8_t>>(
        encodeOggVorbis(tone(440, 0.3, f.rate, f.channels), f.channels, f.rate));
    const auto whole = decodeOggVorbis(*ogg);
    ASSERT_TRUE(whole);
    for (bool loop : {false, true}) {
      auto stream = OggStream::open(ogg);
      ASSERT_TRUE(stream);
      EXPECT_EQ(stream->channels(), f.channels);
      EXPECT_EQ(stream->rate(), f.rate);
      EXPECT_NEAR(stream->seconds(), 0.3, 1e-3);
      // Odd-sized pieces: each answer is whole frames.
      std::vector<uint8_t> got, piece(3001);
      // Reading on to 2.5 times the whole decode makes a looping stream wrap at least twice. A
      // stream that does not loop stops sooner, when a read returns 0.
      while (got.size() < whole->samples.size() * 5 / 2) {
        const size_t n = stream->read(piece, loop);
        ASSERT_EQ(n % (size_t(f.channels) * 2), 0u);
        if (n == 0) break;
        got.insert(got.end(), piece.begin(), piece.begin() + std::ptrdiff_t(n));
      }
      std::vector<uint8_t> want = whole->samples;
      // For a loop, the expected output is the whole decode repeated and cut to the length read,
      // so any gap or overlap at a wrap makes the comparison fail.
      if (loop) {
        while (want.size() < got.size()) want.insert(want.end(), whole->samples.begin(), whole->samples.end());
        want.resize(got.size());
      }
      EXPECT_EQ(got, want) << f.channels << " channels, loop " << loop;
      if (!loop) {
        EXPECT_EQ(stream->read(piece, false), 0u) << "the end stays the end";
      }
    }
  }
}

TEST_F(AudioNone, StreamedOggWithNothingToPlayNeverSpins) {
  const auto ogg = encodeOggVorbis(tone(440, 0.3, 22050, 1), 1, 22050);
  // Cut just after the headers or in the first audio pages: a looping
  // read must still come back.
  for (size_t cut = 3000; cut < ogg.size(); cut += 500) {
    auto stream = OggStream::open(std::make_shared<const std::vector<uint8_t>>(ogg.begin(), ogg.begin() + std::ptrdiff_t(cut)));
    if (!stream) continue;
    std::vector<uint8_t> piece(4096);
    // Each of the 200 looping reads must return, even when a wrap finds no audio to decode.
    for (int i = 0; i < 200; ++i) stream->read(piece, true);  // each read comes back
  }
  // No data, or data cut inside the headers, gives no stream.
  EXPECT_EQ(OggStream::open(nullptr), nullptr);
  EXPECT_EQ(OggStream::open(std::make_shared<const std::vector<uint8_t>>(ogg.begin(), ogg.begin() + 100)),
            nullptr);
}

TEST_F(AudioNone, StreamedMusicLoadsAndEveryCallIsAccepted) {
  testsupport::TempDir dir;
  const auto ogg = encodeOggVorbis(tone(440, 0.5, 22050, 2), 2, 22050);
  std::ofstream(dir.file("music.ogg"), std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()), ogg.size());
  // The stream flag is read from a file too, and the sound still reports its channels, rate and
  // length.
  const SoundPtr music = loadSound(dir.file("music.ogg"), kSoundLoop | kSoundStream);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->looping());
  EXPECT_EQ(music->channels(), 2);
  EXPECT_EQ(music->sampleRate(), 22050);
  EXPECT_NEAR(music->seconds(), 0.5, 1e-3);
  const ChannelPtr channel = cueSound(music);
  channel->setVolume(0.3f);
  channel->setPaused(false);
  // Under the None driver, even unpaused streamed music never plays.
  EXPECT_FALSE(channel->playing());
  channel->setPaused(true);
  playSound(music, channel);
  channel->stop();
  EXPECT_FALSE(channel->playing());
  // From memory too; a WAV asked to stream simply loads whole.
  EXPECT_TRUE(loadSoundFromMemory(ogg, kSoundStream));
  // A WAV given the stream flag still loads, decoded whole.
  EXPECT_TRUE(loadSoundFromMemory(makeWav16(1, 8000, tone(300, 0.05, 8000, 1)), kSoundStream));
  // Headers that cannot be read: no sound, as for a whole decode.
  EXPECT_EQ(loadSoundFromMemory(std::span(ogg.data(), 100), kSoundStream), nullptr);
  // The text starts with the Ogg page marker, yet its headers cannot be read, so streaming it
  // gives null.
  std::ofstream(dir.file("bad.ogg")) << "OggS but no more";
  EXPECT_EQ(loadSound(dir.file("bad.ogg"), kSoundStream), nullptr);
}

}  // namespace
