/*
 * Makes and processes mono sample buffers (Wave) at kRate: a seeded random source, voices built
 * from sines, a plucked-string model and noise, biquad filters, mixing and loudness helpers, and a
 * stereo loop reverb. Each voice returns a new Wave of samplesOf(seconds) samples. mixAt and
 * mixWrapped add voices into a longer buffer; mixWrapped wraps past the end, so a loop's overhang
 * lands at its start. level brings a buffer to a target RMS under a peak ceiling. Rng state is
 * shared through the reference passed to pluck, woodTap and noiseBurst, so the order of those
 * calls decides which noise each one draws.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace datatool::synth {

uint32_t Rng::next() {
  // xorshift64*
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // Only the top 32 bits of the multiplied state are returned. Shifts and xors map 0 to 0, so a
  // zero state yields zeros forever.
  return uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// Dividing by 2^32 keeps the result in [0, 1); it never reaches 1.
double Rng::uniform() { return next() / 4294967296.0; }

// Note 69 is 440 Hz and each 12 notes double the frequency: note 81 gives 880 Hz and note 60 about
// 261.6 Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Wave silence(double seconds) { return Wave(size_t(samplesOf(seconds)), 0.0f); }

void mixAt(Wave& dst, const Wave& src, double at, float gain) {
  // A negative start is clamped to 0, and dst is grown with zeros so src always fits.
  size_t start = size_t(std::max(0, samplesOf(at)));
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void mixWrapped(Wave& dst, const Wave& src, long start, float gain) {
  if (dst.empty()) return;
  long n = long(dst.size());
  // The double modulo also maps a negative start into range: a start of -1 with n = 100 gives 99.
  // A src longer than dst wraps around more than once.
  long pos = ((start % n) + n) % n;
  for (float s : src) {
    dst[size_t(pos)] += s * gain;
    if (++pos == n) pos = 0;
  }
}

void scale(Wave& w, float gain) {
  for (float& s : w) s *= gain;
}

void normalize(Wave& w, float peak) {
  float top = 0;
  for (float s : w) top = std::max(top, std::fabs(s));
  // A silent wave is left untouched, which avoids dividing by zero.
  if (top > 0) scale(w, peak / top);
}

double rmsDb(const Wave& w) {
  double sum = 0;
  for (float v : w) sum += double(v) * v;
  // An empty wave counts as one sample long, and the floor of 1e-18 means silence reads -180 dB
  // instead of minus infinity.
  return 10 * std::log10(std::max(1e-18, sum / double(std::max<size_t>(1, w.size()))));
}

double peakDb(const Wave& w) {
  float top = 0;
  for (float v : w) top = std::max(top, std::fabs(v));
  return 20 * std::log10(std::max(1e-9f, top));
}

void level(Wave& w, double targetDb, double ceilingDb) {
  if (w.empty()) return;
  const float ceiling = float(std::pow(10.0, ceilingDb / 20));
  const int hold = samplesOf(0.002), smooth = samplesOf(0.001);
  for (int pass = 0; pass < 8; ++pass) {
    // Each pass first sets the RMS to the target: an RMS 6 dB under the target scales by about
    // 2.0. Limiting lowers the RMS again, so the next pass raises it once more, for up to 8
    // passes.
    scale(w, float(std::pow(10.0, (targetDb - rmsDb(w)) / 20)));
    if (peakDb(w) <= ceilingDb) return;
    // The gain each sample needs, held over 2 ms either side, then eased
    // over 1 ms: the average of held values around a sample is never above
    // what that sample needs.
    const size_t n = w.size();
    std::vector<float> need(n), held(n), gain(n);
    // The gain that would bring this sample down to the ceiling, never above 1: a sample of 1.5
    // against a ceiling of 0.9 needs 0.6.
    for (size_t i = 0; i < n; ++i) need[i] = std::min(1.0f, ceiling / std::max(1e-9f, std::fabs(w[i])));
    for (size_t i = 0; i < n; ++i) {
      float g = 1;
      // The smallest need within hold samples either side, so a gain dip starts before a peak and
      // ends after it.
      for (long j = long(i) - hold; j <= long(i) + hold; ++j)
        if (j >= 0 && j < long(n)) g = std::min(g, need[size_t(j)]);
      held[i] = g;
    }
    for (size_t i = 0; i < n; ++i) {
      double sum = 0;
      int count = 0;
      for (long j = long(i) - smooth; j <= long(i) + smooth; ++j)
        if (j >= 0 && j < long(n)) sum += held[size_t(j)], ++count;
      // count is at least 1, because sample i itself is always inside the window.
      gain[i] = float(sum / count);
    }
    for (size_t i = 0; i < n; ++i) w[i] *= gain[i];
  }
  // Whatever the passes left: the ceiling holds, the level comes second.
  if (peakDb(w) > ceilingDb) normalize(w, ceiling);
}

void fadeEdges(Wave& w, double inSeconds, double outSeconds) {
  size_t in = std::min(w.size(), size_t(samplesOf(inSeconds)));
  size_t out = std::min(w.size(), size_t(samplesOf(outSeconds)));
  for (size_t i = 0; i < in; ++i) w[i] *= float(i) / float(in);
  // Both ramps are linear and capped at the wave's length; the first and last samples are
  // multiplied by 0. When the two ramps overlap, both apply.
  for (size_t i = 0; i < out; ++i) w[w.size() - 1 - i] *= float(i) / float(out);
}

namespace {

// A sine by rotating a phasor: one multiply per sample instead of a sin().
struct Osc {
  // c and s hold the current cosine and sine; dc and ds rotate them by one sample's angle, using
  // the angle-addition formulas in next().
  double c, s, dc, ds;
  Osc(double hz, double phase = 0)
      : c(std::cos(phase)), s(std::sin(phase)), dc(std::cos(2 * kPi * hz / kRate)),
        ds(std::sin(2 * kPi * hz / kRate)) {}
  double next() {
    double v = s;
    double nc = c * dc - s * ds;
    s = s * dc + c * ds;
    c = nc;
    return v;
  }
};

// Attack ramp then exponential decay, forced to 0 at the very end.
double env(double t, double seconds, double attack, double decay) {
  double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  // For a 1 s sound, t = 0.995 gives a tail of 0.5. After the end the max keeps the envelope at 0.
  double tail = std::min(1.0, (seconds - t) / 0.01);  // last 10 ms to silence
  return a * std::exp(-decay * t) * std::max(0.0, tail);
}

}  // namespace

Wave bell(double hz, double seconds, double brightness, double decay) {
  // Six partials at stretched ratios; any partial above 16 kHz is skipped.
  static const double ratio[] = {1.0, 2.01, 3.0, 4.17, 5.43, 6.8};
  static const double amp[] = {1.0, 0.55, 0.32, 0.2, 0.12, 0.07};
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  for (int p = 0; p < 6; ++p) {
    double f = hz * ratio[p];
    if (f > 16000) continue;
    // Brightness weights partial p by brightness^p. A brightness of 0.5 weights the third partial
    // (p = 2) by 0.25 on top of its table amplitude.
    double a = amp[p] * std::pow(brightness, p) * 0.5;
    Osc osc(f);
    // The envelope as a running product: exp(-k t) one factor per sample.
    double fall = std::exp(-decay * (1 + 0.7 * p) / kRate), level = 1;
    for (size_t i = 0; i < w.size(); ++i) {
      double t = double(i) / kRate;
      double attack = std::min(1.0, t / 0.002);
      double tail = std::clamp((seconds - t) / 0.01, 0.0, 1.0);
      w[i] += float(a * osc.next() * attack * tail * level);
      level *= fall;
    }
  }
  return w;
}

Wave mallet(double hz, double seconds, double decay) {
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    // The fundamental plus partials at 3.99x and 10x; each higher one starts sooner and decays 4x
    // or 12x faster.
    double s = std::sin(2 * kPi * hz * t) * env(t, seconds, 0.004, decay) +
               0.25 * std::sin(2 * kPi * hz * 3.99 * t) * env(t, seconds, 0.002, decay * 4) +
               0.1 * std::sin(2 * kPi * hz * 10.0 * t) * env(t, seconds, 0.001, decay * 12);
    w[i] = float(s * 0.6);
  }
  return w;
}

Wave pad(double hz, double seconds, double attack, double release) {
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  // Three slightly detuned voices, each with its 2nd and 3rd harmonic at fixed starting phases;
  // they are stored in triples, hence the step of 3 below.
  const double detune[] = {-0.12, 0.0, 0.11};  // in semitones
  std::vector<Osc> osc;
  for (double d : detune) {
    double f = hz * std::pow(2.0, d / 12.0);
    osc.emplace_back(f);
    osc.emplace_back(2 * f, 0.7);
    osc.emplace_back(3 * f, 1.3);
  }
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    double a = std::min(1.0, t / attack);
    // Smoothstep 3a^2 - 2a^3 eases both the attack and the release; the release reaches 0 exactly
    // at the end.
    a = a * a * (3 - 2 * a);
    double r = std::clamp((seconds - t) / release, 0.0, 1.0);
    r = r * r * (3 - 2 * r);
    double s = 0;
    for (size_t k = 0; k < osc.size(); k += 3) {
      s += osc[k].next() + 0.18 * osc[k + 1].next() + 0.06 * osc[k + 2].next();
    }
    // Dividing by 3 averages the three voices.
    w[i] = float(s * a * r / 3.0 * 0.5);
  }
  return w;
}

Wave bass(double hz, double seconds) {
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    double e = env(t, seconds, 0.012, 2.2);
    // The 2nd and 3rd harmonics die within a fraction of a second, leaving a near-pure sine under
    // a 12 ms attack.
    double s = std::sin(2 * kPi * hz * t) + 0.3 * std::sin(2 * kPi * 2 * hz * t) * std::exp(-6 * t) +
               0.12 * std::sin(2 * kPi * 3 * hz * t) * std::exp(-9 * t);
    w[i] = float(s * e * 0.6);
  }
  return w;
}

Wave brass(double hz, double seconds, double brightness) {
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    double attack = std::min(1.0, t / 0.03);
    double release = std::clamp((seconds - t) / 0.12, 0.0, 1.0);
    // The harmonic rolloff ratio 0.62 + 0.2 * open widens over the first 80 ms. At brightness 1 it
    // reaches 0.82, so harmonic 3 gets 0.82^2 / 3, about 0.224.
    double open = std::min(1.0, t / 0.08) * brightness;  // harmonics open up
    // The vibrato is 0.3% deep at 5.5 Hz and fades in over 0.3 s.
    double vibrato = 1.0 + 0.003 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
    double s = 0;
    for (int n = 1; n <= 10; ++n) {
      double f = hz * n * vibrato;
      if (f > 12000) break;
      double a = std::pow(0.62 + 0.2 * open, n - 1) / n;
      s += a * std::sin(2 * kPi * f * t);
    }
    w[i] = float(s * attack * release * 0.5);
  }
  return w;
}

Wave pluck(Rng& rng, double hz, double seconds, double brightness, double decay) {
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  // The delay line is one period long, rounded and kept at 2 samples or more.
  const size_t period = size_t(std::max(2.0, std::round(kRate / hz)));
  // The string starts as a burst of noise, softened for a duller pluck.
  std::vector<double> line(period);
  double soft = 0;
  for (double& v : line) {
    // A one-pole smoother: a brightness of 1 keeps the raw noise, while 0 smooths it with a
    // coefficient of 0.15.
    soft += (rng.noise() - soft) * (0.15 + 0.85 * brightness);
    v = soft;
  }
  double mean = 0;
  // Removing the mean stops a constant offset from lingering in the loop.
  for (double v : line) mean += v / double(period);
  for (double& v : line) v -= mean;
  // Each round the string loses `decay` per second; averaging two
  // neighbours damps the high harmonics faster than the low ones.
  const double loss = std::exp(-decay * double(period) / kRate);
  size_t at = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const size_t next = (at + 1) % period;
    const double v = line[at];
    w[i] = float(v);
    line[at] = 0.5 * (v + line[next]) * loss;
    at = next;
  }
  fadeEdges(w, 0.0005, 0.01);
  return w;
}

Wave woodTap(Rng& rng, double hz, double seconds, double decay) {
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  // Harmonic partials, each dying faster than the one below it.
  static const double amp[] = {1.0, 0.55, 0.3, 0.16, 0.08};
  for (int p = 0; p < 5; ++p) {
    const double f = hz * (p + 1);
    // The partials are harmonic and rise with p, so once one passes 16 kHz all the rest would too.
    if (f > 16000) break;
    Osc osc(f, 0.3 * p);
    const double fall = std::exp(-decay * (1 + 0.8 * p) / kRate);
    double lvl = amp[p] * 0.5;
    for (size_t i = 0; i < w.size(); ++i) {
      const double t = double(i) / kRate;
      w[i] += float(osc.next() * lvl * std::min(1.0, t / 0.0008));
      lvl *= fall;
    }
  }
  // The knock of the mallet on the wood.
  Wave knock = noiseBurst(rng, std::min(seconds, 0.012), 1500, 7000, 400);
  for (size_t i = 0; i < knock.size() && i < w.size(); ++i) w[i] += knock[i] * 0.25f;
  fadeEdges(w, 0.0003, 0.004);
  return w;
}

Wave blip(double f0, double f1, double seconds, double decay) {
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    // The sweep is exponential: from 400 to 800 Hz it is at about 566 Hz halfway through.
    // Accumulating the phase keeps the waveform continuous as the frequency changes.
    double f = f0 * std::pow(f1 / f0, std::min(1.0, t / seconds));
    phase += 2 * kPi * f / kRate;
    w[i] = float(std::sin(phase) * env(t, seconds, 0.0015, decay));
  }
  return w;
}

Wave noiseBurst(Rng& rng, double seconds, double lowHz, double highHz, double decay) {
  Wave w(size_t(samplesOf(seconds)), 0.0f);
  for (auto& s : w) s = rng.noise();
  // The low pass is skipped when highHz is at or above kRate/2.2, and the high pass when lowHz is
  // 20 Hz or less.
  if (highHz < kRate / 2.2) lowPass(w, highHz);
  if (lowHz > 20) highPass(w, lowHz);
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kRate;
    w[i] *= float(env(t, seconds, 0.001, decay));
  }
  return w;
}

namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  void run(Wave& w) const {
    // The filter state starts at zero on every call, so each run filters the wave as if it began
    // from silence.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& s : w) {
      double x = s;
      double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      s = float(y);
    }
  }
};

Biquad design(int kind, double hz, double q) {
  double w0 = 2 * kPi * hz / kRate;
  double c = std::cos(w0), alpha = std::sin(w0) / (2 * q);
  double b0, b1, b2;
  if (kind == 0) {  // low pass
    b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
  } else if (kind == 1) {  // high pass
    b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
  } else {  // band pass, 0 dB peak
    b0 = alpha, b1 = 0, b2 = -alpha;
  }
  // Every coefficient is divided by a0, so run() can treat a0 as 1. The band pass, with b0 =
  // alpha, has unity gain at hz.
  double a0 = 1 + alpha;
  return {b0 / a0, b1 / a0, b2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

}  // namespace

void lowPass(Wave& w, double hz, double q) { design(0, hz, q).run(w); }
void highPass(Wave& w, double hz, double q) { design(1, hz, q).run(w); }
void bandPass(Wave& w, double hz, double q) { design(2, hz, q).run(w); }

void loopReverb(Wave& left, Wave& right, float wet) {
  // Two banks of damped comb filters (different lengths per side) and an
  // all-pass each, fed by the mono sum.
  const int combL[] = {1557, 1617, 1491, 1422};
  const int combR[] = {1580, 1640, 1516, 1445};
  // run() reads the dry left and right while adding into the copies l and r, so the right-side run
  // still sees the unprocessed left. right must be at least as long as left.
  const size_t n = left.size();
  auto run = [&](const int* lengths, Wave& outWave) {
    std::vector<std::vector<float>> lines;
    std::vector<size_t> pos(4, 0);
    std::vector<float> damp(4, 0.0f);
    // Each comb line is twice the length listed above.
    for (int i = 0; i < 4; ++i) lines.emplace_back(size_t(lengths[i]) * 2, 0.0f);
    std::vector<float> ap(556, 0.0f);
    size_t apPos = 0;
    Wave out(n, 0.0f);
    // The loop is processed twice and only the second pass is kept, so the tail from the loop's
    // end is already in the lines when its start is played, and the reverb wraps seamlessly.
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < n; ++i) {
        float in = (left[i] + right[i]) * 0.5f * 0.3f;
        float sum = 0;
        for (int c = 0; c < 4; ++c) {
          auto& line = lines[size_t(c)];
          float y = line[pos[size_t(c)]];
          // A one-pole filter in the feedback path softens the highs on each trip; the feedback
          // gain of 0.8 sets how long the tail lasts.
          damp[size_t(c)] = y * 0.6f + damp[size_t(c)] * 0.4f;
          line[pos[size_t(c)]] = in + damp[size_t(c)] * 0.8f;
          if (++pos[size_t(c)] == line.size()) pos[size_t(c)] = 0;
          sum += y;
        }
        float buf = ap[apPos];
        float y = -sum + buf;
        // A single all-pass stage of 556 samples with a gain of 0.5 diffuses the summed combs.
        ap[apPos] = sum + buf * 0.5f;
        if (++apPos == ap.size()) apPos = 0;
        if (pass == 1) out[i] = y * 0.25f;
      }
    }
    for (size_t i = 0; i < n; ++i) outWave[i] += out[i] * wet;
  };
  Wave l = left, r = right;
  run(combL, l);
  run(combR, r);
  left.swap(l);
  right.swap(r);
}

}  // namespace datatool::synth
