// The game's sound effects, synthesised: short, clean, in one warm palette
// (bells and mallets tuned to C major, soft noise for clicks and swishes).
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

Wave fitted(Wave w, double seconds, float peak) {
  w.resize(size_t(samplesOf(seconds)), 0.0f);
  normalize(w, peak);
  fadeEdges(w, 0.001, 0.004);
  return w;
}

Wave buttonClick() {
  Rng rng(11);
  Wave w = silence(0.07);
  mixAt(w, noiseBurst(rng, 0.02, 1800, 7000, 220), 0, 0.55f);
  mixAt(w, blip(1500, 900, 0.05, 70), 0, 0.8f);
  return fitted(w, 0.07, 0.6f);
}

Wave buttonOver() {
  Wave w = blip(2600, 2300, 0.04, 120);
  return fitted(w, 0.04, 0.28f);
}

Wave letterLand() {
  Rng rng(12);
  Wave w = blip(260, 110, 0.09, 38);
  mixAt(w, noiseBurst(rng, 0.03, 500, 1600, 120), 0, 0.25f);
  return fitted(w, 0.09, 0.4f);
}

Wave startGame() {
  Wave w;
  const double notes[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i) mixAt(w, bell(midiHz(notes[i]), 0.62, 0.7, 5.0), 0.055 * i);
  return fitted(w, 0.8, 0.5f);
}

Wave revealLetter() {
  Wave w;
  mixAt(w, bell(midiHz(E6), 0.5, 0.8, 6.5), 0.0);
  mixAt(w, bell(midiHz(B5 + 12), 0.45, 0.6, 7.0), 0.06, 0.7f);
  mixAt(w, bell(midiHz(E6 + 12), 0.35, 0.4, 9.0), 0.1, 0.35f);
  return fitted(w, 0.55, 0.5f);
}

// Four ticks in a loop of exactly 0.4 s; each dies out before the next, so
// the loop has no seam.
Wave statsTicks() {
  Rng rng(13);
  Wave w = silence(0.4);
  for (int i = 0; i < 4; ++i) {
    Wave tick = blip(i % 2 ? 1900 : 2200, 1700, 0.05, 110);
    mixAt(tick, noiseBurst(rng, 0.012, 3000, 9000, 400), 0, 0.3f);
    mixAt(w, tick, 0.1 * i);
  }
  w.resize(size_t(samplesOf(0.4)));
  normalize(w, 0.35f);
  return w;
}

Wave awardPoints() {
  Wave w;
  mixAt(w, bell(midiHz(B5), 0.12, 0.9, 9.0), 0.0);
  mixAt(w, bell(midiHz(E6), 0.45, 0.9, 6.0), 0.08);
  mixAt(w, bell(midiHz(E6 + 12), 0.3, 0.5, 10.0), 0.08, 0.25f);
  return fitted(w, 0.55, 0.5f);
}

// Claps: bursts of band-passed noise, thick in the middle, thinning out.
Wave applause() {
  Rng rng(14);
  const double seconds = 3.0;
  Wave w = silence(seconds);
  for (int i = 0; i < 420; ++i) {
    double t = rng.range(0.0, seconds - 0.06);
    double swell = std::min(1.0, t / 0.35) * std::min(1.0, (seconds - t) / 1.3);
    if (rng.uniform() > swell) continue;
    Wave clap = noiseBurst(rng, 0.05, rng.range(700, 1200), rng.range(3000, 5500),
                           rng.range(60, 110));
    mixAt(w, clap, t, float(rng.range(0.4, 1.0)));
  }
  // A soft crowd bed under the claps.
  Wave bed = noiseBurst(rng, seconds, 300, 2500, 0.0);
  for (size_t i = 0; i < bed.size(); ++i) {
    double t = double(i) / kRate;
    bed[i] *= float(0.12 * std::min(1.0, t / 0.4) * std::min(1.0, (seconds - t) / 1.5));
  }
  mixAt(w, bed, 0);
  return fitted(w, seconds, 0.5f);
}

Wave guessWrong() {
  Wave w;
  Wave a = brass(midiHz(E4), 0.17, 0.2);
  Wave b = brass(midiHz(C4), 0.24, 0.2);
  lowPass(a, 1400);
  lowPass(b, 1200);
  mixAt(w, a, 0.0);
  mixAt(w, b, 0.16);
  return fitted(w, 0.42, 0.45f);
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
  return fitted(w, t + hold + 0.2, 0.6f);
}

Wave goodMatch() {
  Wave w;
  const double notes[] = {G5, C6, E6};
  for (int i = 0; i < 3; ++i) mixAt(w, mallet(midiHz(notes[i]), 0.35, 7.0), 0.07 * i);
  mixAt(w, bell(midiHz(G6), 0.4, 0.6, 6.0), 0.21, 0.6f);
  return fitted(w, 0.62, 0.55f);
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
  return fitted(w, 0.5, 0.45f);
}

Wave selectLetter() {
  Wave w = blip(820, 1080, 0.07, 45);
  return fitted(w, 0.07, 0.35f);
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
  return fitted(w, seconds, 0.32f);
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
  return fitted(w, 3.4, 0.55f);
}

}  // namespace

void makeSounds(Output& out) {
  auto mono = [&](const std::string& name, const Wave& w) {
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
