// "music.ogg": a calm loop of 48 bars at 96 beats a minute (two minutes).
// Every section carries the whole band (pad, bass, mallet arpeggio, tune),
// so the loop point, between the closing phrase and the opening one, lies
// inside the full arrangement: the last bar's G leads into the first bar's
// C. Every note is mixed into a circular buffer, so notes ringing past the
// end sound on at the start, and the room is run twice round: the loop has
// no seam.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Synth.h"
#include "Tool.h"

namespace datatool {

using namespace synth;

namespace {

constexpr double kBeat = 0.625;
constexpr double kBar = 4 * kBeat;

struct Chord {
  int root;  // note number in octave 4 (60 = C4)
  int third, fifth;  // semitones above the root
};

constexpr Chord C{60, 4, 7}, Dm{62, 3, 7}, Em{64, 3, 7}, F{65, 4, 7}, G{67, 4, 7},
    Am{69, 3, 7};

struct Note {
  int bar;  // within its phrase, 0..3
  double beat, length;
  int key;
};
using Phrase = std::vector<Note>;

// The tune's phrases, four bars each.
const Phrase kA1 = {{0, 0, 1.5, 76}, {0, 1.5, 0.5, 79}, {0, 2, 2, 84}, {1, 0, 1, 83},
                    {1, 1, 1, 81},   {1, 2, 2, 76},     {2, 0, 1, 77}, {2, 1, 1, 81},
                    {2, 2, 1.5, 84}, {2, 3.5, 0.5, 81}, {3, 0, 3, 79}, {3, 3, 1, 74}};
const Phrase kA2 = {{0, 0, 1.5, 76}, {0, 1.5, 0.5, 79}, {0, 2, 1, 84}, {0, 3, 1, 86},
                    {1, 0, 2, 88},   {1, 2, 1, 84},     {1, 3, 1, 81}, {2, 0, 1, 81},
                    {2, 1, 1, 77},   {2, 2, 1, 81},     {2, 3, 1, 84}, {3, 0, 2, 83},
                    {3, 2, 1, 79},   {3, 3, 1, 81}};
const Phrase kB1 = {{0, 0, 1.5, 84}, {0, 1.5, 0.5, 81}, {0, 2, 2, 77}, {1, 0, 1, 86},
                    {1, 1, 1, 83},   {1, 2, 2, 79},     {2, 0, 1, 76}, {2, 1, 1, 79},
                    {2, 2, 1.5, 83}, {2, 3.5, 0.5, 79}, {3, 0, 3, 81}};
const Phrase kB2 = {{0, 0, 1, 77}, {0, 1, 1, 81}, {0, 2, 2, 86}, {1, 0, 2, 83},
                    {1, 2, 1, 86}, {1, 3, 1, 83}, {2, 0, 4, 84}, {3, 2, 2, 79}};
const Phrase kB3 = {{0, 0, 1, 81},   {0, 1, 1, 84},     {0, 2, 1.5, 89}, {0, 3.5, 0.5, 88},
                    {1, 0, 1.5, 86}, {1, 1.5, 0.5, 83}, {1, 2, 2, 79},   {2, 0, 1, 79},
                    {2, 1, 1, 83},   {2, 2, 2, 88},     {3, 0, 1, 84},   {3, 1, 1, 83},
                    {3, 2, 2, 81}};
// The lighter middle: the tune lower, on the mallet.
const Phrase kC1 = {{0, 0, 2, 72},   {0, 2, 1, 71},     {0, 3, 1, 69}, {1, 0, 3, 69},
                    {1, 3, 1, 72},   {2, 0, 1.5, 76},   {2, 1.5, 0.5, 74}, {2, 2, 2, 72},
                    {3, 0, 3, 74},   {3, 3, 1, 71}};
const Phrase kC2 = {{0, 0, 1, 76}, {0, 1, 1, 72}, {0, 2, 2, 69}, {1, 0, 1, 72},
                    {1, 1, 1, 77}, {1, 2, 2, 81}, {2, 0, 2, 79}, {2, 2, 1, 74},
                    {2, 3, 1, 77}, {3, 0, 4, 79}};
// The closing phrase, ending on G: back to the opening's C.
const Phrase kD = {{0, 0, 1.5, 81}, {0, 1.5, 0.5, 77}, {0, 2, 2, 74}, {1, 0, 1, 84},
                   {1, 1, 1, 81},   {1, 2, 2, 77},     {2, 0, 1, 79}, {2, 1, 1, 81},
                   {2, 2, 1, 83},   {2, 3, 1, 86},     {3, 0, 2, 79}};

struct Section {
  Chord chords[4];
  const Phrase* tune;
  bool light;  // the middle: the tune on the mallet, the arpeggio softer, no shaker
};

const Section kSections[] = {
    {{C, Am, F, G}, &kA1, false},   {{C, Am, F, G}, &kA2, false},
    {{F, G, Em, Am}, &kB1, false},  {{Dm, G, C, C}, &kB2, false},
    {{Am, F, C, G}, &kC1, true},    {{Am, F, G, G}, &kC2, true},
    {{C, Am, F, G}, &kA1, false},   {{C, Am, F, G}, &kA2, false},
    {{F, G, Em, Am}, &kB3, false},  {{Dm, G, C, C}, &kB2, false},
    {{F, G, Em, Am}, &kB1, false},  {{Dm, F, G, G}, &kD, false},
};
constexpr int kBars = 4 * int(std::size(kSections));

long at(int bar, double beat) { return long(samplesOf(bar * kBar + beat * kBeat)); }

void pan(Wave& left, Wave& right, const Wave& voice, long start, float gain, float position) {
  // Constant-power pan, position -1 (left) .. 1 (right).
  double angle = (position + 1) * kPi / 4;
  mixWrapped(left, voice, start, gain * float(std::cos(angle)));
  mixWrapped(right, voice, start, gain * float(std::sin(angle)));
}

}  // namespace

void makeMusic(Output& out) {
  const size_t length = size_t(samplesOf(kBars * kBar));
  Wave left(length, 0.0f), right(length, 0.0f);
  Rng rng(21);

  for (int bar = 0; bar < kBars; ++bar) {
    const Section& section = kSections[bar / 4];
    const Chord& c = section.chords[bar % 4];
    // Pad: the triad, voiced around middle C, overlapping into the next bar.
    int tones[3] = {c.root, c.root + c.third, c.root + c.fifth};
    for (int& t : tones) {
      if (t > 67) t -= 12;
    }
    for (int i = 0; i < 3; ++i) {
      Wave p = pad(midiHz(tones[i]), kBar + 0.9, 0.7, 1.0);
      pan(left, right, p, at(bar, 0), 0.16f, i == 0 ? -0.4f : (i == 1 ? 0.4f : 0.0f));
    }
    // Bass: the root on beat 1, root or fifth on beat 3.
    int root = c.root - 24;
    pan(left, right, bass(midiHz(root), 1.6 * kBeat), at(bar, 0), 0.42f, 0);
    pan(left, right, bass(midiHz(bar % 2 ? root + 7 : root), 1.4 * kBeat), at(bar, 2), 0.34f, 0);
    // Mallet arpeggio in eighths over the chord.
    const int shape[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    int up[5] = {c.root + 12, c.root + 12 + c.third, c.root + 12 + c.fifth, c.root + 24,
                 c.root + 24 + c.third};
    for (int i = 0; i < 8; ++i) {
      int key = up[shape[i]];
      while (key > 86) key -= 12;
      float gain = (i % 2 == 0 ? 0.13f : 0.09f) * (section.light ? 0.75f : 1.0f);
      pan(left, right, mallet(midiHz(key), 0.9, 5.5), at(bar, i * 0.5), gain,
          i % 2 == 0 ? -0.35f : 0.35f);
    }
    // A soft shaker on the off-beats.
    if (!section.light) {
      for (int i = 0; i < 4; ++i) {
        Wave s = noiseBurst(rng, 0.08, 5000, 12000, 45);
        pan(left, right, s, at(bar, i + 0.5), 0.035f, 0.5f);
      }
    }
  }
  for (int s = 0; s < int(std::size(kSections)); ++s) {
    const Section& section = kSections[s];
    for (const Note& n : *section.tune) {
      const long start = at(4 * s + n.bar, n.beat);
      if (section.light) {
        Wave m = mallet(midiHz(n.key), n.length * kBeat + 0.8, 3.0);
        pan(left, right, m, start, 0.34f, -0.05f);
        pan(left, right, bell(midiHz(n.key + 12), n.length * kBeat + 1.0, 0.3, 2.2), start,
            0.08f, 0.2f);
      } else {
        Wave b = bell(midiHz(n.key), n.length * kBeat + 1.4, 0.45, 1.6);
        pan(left, right, b, start, 0.3f, 0.05f);
      }
    }
  }

  loopReverb(left, right, 0.28f);

  std::vector<float> stereo(length * 2);
  float peak = 0;
  for (size_t i = 0; i < length; ++i) {
    peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
  }
  float gain = 0.75f / peak;
  for (size_t i = 0; i < length; ++i) {
    stereo[2 * i] = left[i] * gain;
    stereo[2 * i + 1] = right[i] * gain;
  }
  // The seam: the step from the last sample to the first is no bigger than
  // the steps inside the loop.
  float seam = std::fabs(stereo[0] - stereo[2 * length - 2]);
  float typical = 0;
  for (size_t i = 1; i < length; ++i) {
    typical = std::max(typical, std::fabs(stereo[2 * i] - stereo[2 * i - 2]));
  }
  if (seam > typical) fail("music.ogg: the loop has a seam");
  out.writeSound("data/music/music.ogg", stereo, 2, kRate);
}

}  // namespace datatool
