// A small synthesiser for the game's sounds and music: voices, filters and
// mixing over plain sample vectors (mono, 44.1 kHz, -1..1).
#pragma once

#include <cstdint>
#include <vector>

namespace datatool::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Wave = std::vector<float>;

// A fixed-seed random source, so every run makes the same sounds.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t next();
  double uniform();                 // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  float noise() { return float(uniform() * 2.0 - 1.0); }  // white, -1..1

 private:
  uint64_t state_;
};

inline int samplesOf(double seconds) { return int(seconds * kRate + 0.5); }
// A note's frequency: MIDI note number (69 = A4 = 440 Hz).
double midiHz(double note);

Wave silence(double seconds);
// Adds `src` into `dst` from `at` seconds, scaled; `dst` grows to fit.
void mixAt(Wave& dst, const Wave& src, double at, float gain = 1.0f);
// Adds like mixAt but wraps around the end of `dst` (for loops).
void mixWrapped(Wave& dst, const Wave& src, long start, float gain = 1.0f);
void scale(Wave& w, float gain);
// Scales so that the loudest sample is `peak`.
void normalize(Wave& w, float peak);
// Level in dB relative to full scale (a full-scale square wave is 0 dB).
double rmsDb(const Wave& w);
double peakDb(const Wave& w);
// Brings the whole sound to `rmsDb` RMS; where its peaks would then pass
// `ceilingDb`, a soft limiter holds them down (and the level is made up).
void level(Wave& w, double rmsDb, double ceilingDb);
// Short fades at both ends, so a sound never starts or stops with a click.
void fadeEdges(Wave& w, double inSeconds, double outSeconds);

// Voices. Each returns exactly `seconds` of sound that dies out by its end.
// A bell: inharmonic partials, the higher ones fading faster.
Wave bell(double hz, double seconds, double brightness = 1.0, double decay = 3.0);
// A soft mallet (marimba-like): fundamental and a fourth partial.
Wave mallet(double hz, double seconds, double decay = 6.0);
// A warm pad note: detuned sines with slow attack and release.
Wave pad(double hz, double seconds, double attack, double release);
// A plucked bass: fundamental and two harmonics with a soft attack.
Wave bass(double hz, double seconds);
// A brass-like swell: harmonics that open up after the attack.
Wave brass(double hz, double seconds, double brightness = 1.0);
// A plucked string (Karplus-Strong): every harmonic, the higher ones
// dying first; `brightness` 0..1 is how sharp the pluck is, `decay` the
// loss per second.
Wave pluck(Rng& rng, double hz, double seconds, double brightness, double decay);
// A small wooden bar struck: harmonic partials with fast, staggered decays
// and a short knock of noise.
Wave woodTap(Rng& rng, double hz, double seconds, double decay);
// A sine sliding from f0 to f1 (exponentially), with a fast decay.
Wave blip(double f0, double f1, double seconds, double decay);
// Band-limited noise from lowHz to highHz, with an exponential decay.
Wave noiseBurst(Rng& rng, double seconds, double lowHz, double highHz, double decay);

// Filters (biquads after R. Bristow-Johnson's cookbook), in place.
void lowPass(Wave& w, double hz, double q = 0.707);
void highPass(Wave& w, double hz, double q = 0.707);
void bandPass(Wave& w, double hz, double q);

// A gentle stereo room: a few feedback delays. Runs the loop twice so the
// tail of its end flows into its start.
void loopReverb(Wave& left, Wave& right, float wet);

}  // namespace datatool::synth
