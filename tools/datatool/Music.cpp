// "music.ogg": a calm loop of 24 bars at 96 beats a minute (60 s). Every
// note is mixed into a circular buffer, so notes ringing past the end sound
// on at the start, and the room is run twice round: the loop has no seam.
#include <algorithm>
#include <cmath>

#include "Synth.h"
#include "Tool.h"

namespace datatool {

using namespace synth;

namespace {

constexpr double kBeat = 0.625;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 24;

struct Chord {
  int root;  // note number in octave 4 (60 = C4)
  int third, fifth;  // semitones above the root
};

// C Am F G | C Am F G | F G Em Am | Dm G C C | F G Em Am | Dm F G G
const Chord kChords[kBars] = {
    {60, 4, 7}, {69, 3, 7}, {65, 4, 7}, {67, 4, 7}, {60, 4, 7}, {69, 3, 7},
    {65, 4, 7}, {67, 4, 7}, {65, 4, 7}, {67, 4, 7}, {64, 3, 7}, {69, 3, 7},
    {62, 3, 7}, {67, 4, 7}, {60, 4, 7}, {60, 4, 7}, {65, 4, 7}, {67, 4, 7},
    {64, 3, 7}, {69, 3, 7}, {62, 3, 7}, {65, 4, 7}, {67, 4, 7}, {67, 4, 7}};

struct Note {
  int bar;
  double beat, length;
  int key;
};

// The tune, from bar 5 (index 4); the first four bars are the intro.
const Note kTune[] = {
    {4, 0, 1.5, 76}, {4, 1.5, 0.5, 79}, {4, 2, 2, 84},
    {5, 0, 1, 83}, {5, 1, 1, 81}, {5, 2, 2, 76},
    {6, 0, 1, 77}, {6, 1, 1, 81}, {6, 2, 1.5, 84}, {6, 3.5, 0.5, 81},
    {7, 0, 3, 79}, {7, 3, 1, 74},
    {8, 0, 1.5, 84}, {8, 1.5, 0.5, 81}, {8, 2, 2, 77},
    {9, 0, 1, 86}, {9, 1, 1, 83}, {9, 2, 2, 79},
    {10, 0, 1, 76}, {10, 1, 1, 79}, {10, 2, 1.5, 83}, {10, 3.5, 0.5, 79},
    {11, 0, 3, 81},
    {12, 0, 1, 77}, {12, 1, 1, 81}, {12, 2, 2, 86},
    {13, 0, 2, 83}, {13, 2, 1, 86}, {13, 3, 1, 83},
    {14, 0, 4, 84},
    {15, 2, 2, 79},
    {16, 0, 1, 81}, {16, 1, 1, 84}, {16, 2, 1.5, 89}, {16, 3.5, 0.5, 88},
    {17, 0, 1.5, 86}, {17, 1.5, 0.5, 83}, {17, 2, 2, 79},
    {18, 0, 1, 79}, {18, 1, 1, 83}, {18, 2, 2, 88},
    {19, 0, 1, 84}, {19, 1, 1, 83}, {19, 2, 2, 81},
    {20, 0, 1.5, 81}, {20, 1.5, 0.5, 77}, {20, 2, 2, 74},
    {21, 0, 1, 84}, {21, 1, 1, 81}, {21, 2, 2, 77},
    {22, 0, 1, 79}, {22, 1, 1, 81}, {22, 2, 1, 83}, {22, 3, 1, 86},
    {23, 0, 2, 79},
};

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
    const Chord& c = kChords[bar];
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
    // Mallet arpeggio in eighths over the chord, from the second bar on.
    if (bar >= 1) {
      const int shape[8] = {0, 1, 2, 3, 4, 3, 2, 1};
      int up[5] = {c.root + 12, c.root + 12 + c.third, c.root + 12 + c.fifth,
                   c.root + 24, c.root + 24 + c.third};
      for (int i = 0; i < 8; ++i) {
        int key = up[shape[i]];
        while (key > 86) key -= 12;
        float gain = (i % 2 == 0 ? 0.13f : 0.09f) * (bar < 4 ? 0.7f + 0.1f * bar : 1.0f);
        pan(left, right, mallet(midiHz(key), 0.9, 5.5), at(bar, i * 0.5), gain,
            i % 2 == 0 ? -0.35f : 0.35f);
      }
    }
    // A soft shaker on the off-beats once the tune is in.
    if (bar >= 4) {
      for (int i = 0; i < 4; ++i) {
        Wave s = noiseBurst(rng, 0.08, 5000, 12000, 45);
        pan(left, right, s, at(bar, i + 0.5), 0.035f, 0.5f);
      }
    }
  }
  for (const Note& n : kTune) {
    Wave b = bell(midiHz(n.key), n.length * kBeat + 1.4, 0.45, 1.6);
    pan(left, right, b, at(n.bar, n.beat), 0.3f, 0.05f);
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
