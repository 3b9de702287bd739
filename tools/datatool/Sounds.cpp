// The game's sound effects, synthesised: short, clean, in one warm palette
// (bells, mallets and plucks tuned to C major, soft noise for clicks and
// swishes), every one at the same loudness: -18 dB RMS over the whole
// file, with the peaks held below -1 dB (-3 dB in the Vorbis files, whose
// encoding lets sharp attacks overshoot).
#include <cmath>

#include "Synth.h"
#include "Tool.h"

namespace datatool {

using namespace synth;

namespace {

// Note numbers of the palette.
constexpr double C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, B5 = 83;
constexpr double C6 = 84, E6 = 88, G6 = 91, C7 = 96;
constexpr double C4 = 60, E4 = 64, G4 = 67;

constexpr double kLevelDb = -18.0;
constexpr double kWavCeilingDb = -1.0;
constexpr double kOggCeilingDb = -3.0;

Wave fitted(Wave w, double seconds) {
  w.resize(size_t(samplesOf(seconds)), 0.0f);
  fadeEdges(w, 0.001, 0.004);
  return w;
}

Wave buttonClick() {
  Rng rng(11);
  Wave w = silence(0.07);
  mixAt(w, noiseBurst(rng, 0.02, 1800, 7000, 220), 0, 0.55f);
  mixAt(w, blip(1500, 900, 0.05, 70), 0, 0.8f);
  return fitted(w, 0.07);
}

// The pointer over a button: a light wooden tap, quick enough to repeat as
// the pointer runs down a menu.
Wave buttonOver() {
  Rng rng(17);
  return fitted(woodTap(rng, midiHz(G6), 0.045, 55), 0.045);
}

Wave letterLand() {
  Rng rng(12);
  Wave w = blip(260, 110, 0.09, 38);
  mixAt(w, noiseBurst(rng, 0.03, 500, 1600, 120), 0, 0.25f);
  return fitted(w, 0.09);
}

Wave startGame() {
  Wave w;
  const double notes[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i) mixAt(w, bell(midiHz(notes[i]), 0.62, 0.7, 5.0), 0.055 * i);
  return fitted(w, 0.8);
}

Wave revealLetter() {
  Wave w;
  mixAt(w, bell(midiHz(E6), 0.5, 0.8, 6.5), 0.0);
  mixAt(w, bell(midiHz(B5 + 12), 0.45, 0.6, 7.0), 0.06, 0.7f);
  mixAt(w, bell(midiHz(E6 + 12), 0.35, 0.4, 9.0), 0.1, 0.35f);
  return fitted(w, 0.55);
}

// Four ticks in a loop of exactly 0.4 s; each dies out before the next, so
// the loop has no seam.
Wave statsTicks() {
  Rng rng(13);
  Wave w = silence(0.4);
  for (int i = 0; i < 4; ++i) {
    Wave tick = woodTap(rng, i % 2 ? 1760 : 2093, 0.08, 60);
    mixAt(w, tick, 0.1 * i);
  }
  w.resize(size_t(samplesOf(0.4)));
  return w;
}

Wave awardPoints() {
  Wave w;
  mixAt(w, bell(midiHz(B5), 0.12, 0.9, 9.0), 0.0);
  mixAt(w, bell(midiHz(E6), 0.45, 0.9, 6.0), 0.08);
  mixAt(w, bell(midiHz(E6 + 12), 0.3, 0.5, 10.0), 0.08, 0.25f);
  return fitted(w, 0.55);
}

// One pair of hands: two or three contacts a millisecond apart (the crack),
// through the ring of the cupped palms.
Wave clap(Rng& rng, double palm, double q) {
  Wave w = silence(0.07);
  const int contacts = rng.uniform() < 0.5 ? 2 : 3;
  double at = 0;
  for (int k = 0; k < contacts; ++k) {
    mixAt(w, noiseBurst(rng, 0.06, 400, 9000, rng.range(110, 170)), at, k == 0 ? 1.0f : 0.55f);
    at += rng.range(0.0006, 0.0018);
  }
  Wave ring = w;
  bandPass(ring, palm, q);
  for (size_t i = 0; i < w.size(); ++i) w[i] = 0.35f * w[i] + 1.6f * ring[i];
  return w;
}

// Applause: a room of people clapping, each at a steady pace of their own
// (three to four claps a second) with a little unevenness, near or far, the
// crowd joining within half a second and dropping out one by one.
Wave applause() {
  Rng rng(14);
  const double seconds = 3.0;
  Wave w = silence(seconds);
  for (int person = 0; person < 28; ++person) {
    const double pace = rng.range(0.21, 0.32);
    const double palm = rng.range(800, 2300), q = rng.range(1.2, 2.6);
    const float loudness = float(rng.range(0.45, 1.0));
    double t = rng.range(0.0, 0.45);
    const double stop = rng.range(1.3, seconds - 0.12);
    while (t < stop) {
      // Tired hands clap softer towards the end.
      const float fade = float(std::min(1.0, (stop - t) / 0.6 + 0.35));
      mixAt(w, clap(rng, palm, q), t, loudness * fade * float(rng.range(0.75, 1.0)));
      t += pace * rng.range(0.93, 1.07);
    }
  }
  // A faint room under the claps.
  Wave room = noiseBurst(rng, seconds, 200, 3000, 0.0);
  for (size_t i = 0; i < room.size(); ++i) {
    double t = double(i) / kRate;
    room[i] *= float(0.02 * std::min(1.0, t / 0.3) * std::min(1.0, (seconds - t) / 1.2));
  }
  mixAt(w, room, 0);
  highPass(w, 250);
  return fitted(w, seconds);
}

Wave guessWrong() {
  Wave w;
  Wave a = brass(midiHz(E4), 0.17, 0.2);
  Wave b = brass(midiHz(C4), 0.24, 0.2);
  lowPass(a, 1400);
  lowPass(b, 1200);
  mixAt(w, a, 0.0);
  mixAt(w, b, 0.16);
  return fitted(w, 0.42);
}

Wave fanfare(bool grand) {
  Wave w;
  const double notes[] = {C5, E5, G5};
  double t = 0;
  for (double n : notes) {
    mixAt(w, brass(midiHz(n), 0.16, 0.8), t, 0.8f);
    t += 0.13;
  }
  double hold = grand ? 1.5 : 1.2;
  for (double n : {C5, E5, G5, C6}) mixAt(w, brass(midiHz(n), hold, 0.9), t, 0.5f);
  mixAt(w, bass(midiHz(C4 - 12), hold), t, 0.6f);
  for (int i = 0; i < (grand ? 5 : 3); ++i) {
    mixAt(w, bell(midiHz(C6 + (i % 2 ? 7 : 12)), 0.6, 0.6, 5.0), t + 0.1 + 0.12 * i, 0.3f);
  }
  lowPass(w, 6000);
  return fitted(w, t + hold + 0.2);
}

Wave goodMatch() {
  Wave w;
  const double notes[] = {G5, C6, E6};
  for (int i = 0; i < 3; ++i) mixAt(w, mallet(midiHz(notes[i]), 0.35, 7.0), 0.07 * i);
  mixAt(w, bell(midiHz(G6), 0.4, 0.6, 6.0), 0.21, 0.6f);
  return fitted(w, 0.62);
}

// A quick upward run of bells with a flutter: the hint's magic.
Wave getHint() {
  Wave w;
  const double run[] = {C6, D5 + 12, E6, G6, A5 + 12, C7};
  for (int i = 0; i < 6; ++i) mixAt(w, bell(midiHz(run[i]), 0.3, 0.5, 8.0), 0.035 * i, 0.7f);
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    w[i] *= float(0.8 + 0.2 * std::sin(2 * kPi * 18 * t));
  }
  return fitted(w, 0.5);
}

// A letter picked: a short pluck with a touch of wood under it; it repeats
// quickly while the player drags across the board.
Wave selectLetter() {
  Rng rng(18);
  Wave w = pluck(rng, midiHz(E5), 0.11, 0.75, 28);
  mixAt(w, woodTap(rng, midiHz(E5 + 12), 0.05, 70), 0, 0.35f);
  lowPass(w, 7000);
  return fitted(w, 0.11);
}

// A page turning: noise swept through a band-pass, swelling and fading.
Wave swish(double fromHz, double toHz, uint64_t seed) {
  Rng rng(seed);
  const double seconds = 0.2;
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  double y1 = 0, y2 = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    double f = fromHz * std::pow(toHz / fromHz, t / seconds);
    // A resonator retuned every sample.
    double r = 0.97, c = 2 * r * std::cos(2 * kPi * f / kRate);
    double y = rng.noise() * (1 - r) + c * y1 - r * r * y2;
    y2 = y1;
    y1 = y;
    double shape = std::sin(kPi * std::min(1.0, t / seconds));
    w[i] = float(y * shape * shape);
  }
  return fitted(w, seconds);
}

// The publisher's jingle: a soft chord with a little bell tune; it dies
// away before its end, so it loops cleanly.
Wave splash() {
  Wave w = silence(3.4);
  for (double n : {C4, E4, G4, C5}) mixAt(w, pad(midiHz(n), 2.9, 0.35, 1.4), 0.0, 0.35f);
  mixAt(w, bass(midiHz(C4 - 12), 2.5), 0.0, 0.5f);
  const double tune[] = {G5, C6, E6, D5 + 12, C6};
  const double at[] = {0.15, 0.4, 0.65, 1.05, 1.35};
  for (int i = 0; i < 5; ++i) mixAt(w, bell(midiHz(tune[i]), 1.4, 0.6, 3.0), at[i], 0.5f);
  mixAt(w, bell(midiHz(C7), 1.5, 0.4, 2.5), 1.35, 0.2f);
  return fitted(w, 3.4);
}

}  // namespace

void makeSounds(Output& out) {
  auto mono = [&](const std::string& name, Wave w) {
    const bool vorbis = name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0;
    level(w, kLevelDb, vorbis ? kOggCeilingDb : kWavCeilingDb);
    out.writeSound("data/sound/" + name, w, 1, kRate);
  };
  mono("buttonclick.wav", buttonClick());
  mono("win.ogg", fanfare(false));
  mono("buttonmo.wav", buttonOver());
  mono("letterland.wav", letterLand());
  mono("startgame.wav", startGame());
  mono("revealletter.ogg", revealLetter());
  mono("statsscreen.wav", statsTicks());
  mono("awardpoints.ogg", awardPoints());
  mono("applause.ogg", applause());
  mono("guesswrong.wav", guessWrong());
  mono("guessright.ogg", fanfare(true));
  mono("goodmatch.wav", goodMatch());
  mono("gethint.wav", getHint());
  mono("selectletter.wav", selectLetter());
  mono("tutprev.wav", swish(1800, 700, 15));
  mono("tutnext.wav", swish(1500, 4200, 16));
  mono("splash.wav", splash());
}

}  // namespace datatool
