/*
 * Builds sound buffers offline: generators return fresh vectors, and the envelopes, filters,
 * effects and loop helpers then rework them in place. Lengths in seconds go through SampleCount,
 * which turns negative times into zero samples. Randomness comes from the Rng passed in, so the
 * same seed and the same order of calls repeat the same samples, and one extra draw shifts all
 * that follow. Fixed and swept filters share Biquad, whose history survives a change of
 * coefficients. Loop helpers fold the end of a buffer into its start, so an effect tail must be in
 * the buffer before they run.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kw::synth {
namespace {
constexpr float kTwoPi = 6.28318530717958647692f;
// Coefficients of swept filters are refreshed this often (samples); sweeps are slow enough.
constexpr int kSweepBlock = 32;

// Rounds off a jump at phase 0 with a correction that is nonzero only within one sample step dt on
// either side. It climbs from 0 to 1 before the wrap and from -1 to 0 after it. For dt 0.01 and t
// 0.005 the scaled t is 0.5 and the result -0.25, which lifts a saw from -0.99 to -0.74.
float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// sin(2*pi*phase) for phase in [0, 1): a folded odd polynomial, error under 1e-4, which keeps
// its distortion below anything audible and is several times cheaper than std::sin.
[[gnu::always_inline]] inline float SinCycle(float phase) {
  // Phase 0.75 becomes -0.25; phase 0.4 stays 0.4 here and the fold below takes it to 0.1, which
  // has the same sine.
  float x = phase < 0.5f ? phase : phase - 1.0f;  // [-0.5, 0.5)
  // Fold to [-0.25, 0.25] where the polynomial is accurate.
  if (x > 0.25f) x = 0.5f - x;
  else if (x < -0.25f) x = -0.5f - x;
  const float t = x * kTwoPi;
  const float t2 = t * t;
  return t * (1.0f + t2 * (-1.0f / 6 + t2 * (1.0f / 120 + t2 * (-1.0f / 5040 + t2 * (1.0f / 362880)))));
}

// tanh, accurate to about 2% and smooth; saturation does not need better.
float SoftClip(float x) {
  // The curve reaches exactly 1 at x = 3 (3 * 36 / 108), so the cut joins without a step; past
  // that point the fraction would grow beyond 1.
  if (x > 3.0f) return 1.0f;
  if (x < -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// The wave is a template parameter so that it is chosen once per buffer and not once per sample.
// phase must lie in [0, 1).
template <Wave W>
float WaveSample(float phase, float dt) {
  if constexpr (W == Wave::Sine) {
    return SinCycle(phase);
  } else if constexpr (W == Wave::Triangle) {
    // Starts at its top: phase 0 gives 1 and phase 0.5 gives -1. A triangle has corners but no
    // jumps, so it takes no PolyBlep.
    return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
  } else if constexpr (W == Wave::Saw) {
    return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
  } else {
    float v = phase < 0.5f ? 1.0f : -1.0f;
    v += PolyBlep(phase, dt);
    // The square also falls at half a cycle, so the correction is taken again with the phase
    // shifted by 0.5, and subtracted because this jump goes down.
    float shifted = phase + 0.5f;
    if (shifted >= 1.0f) shifted -= 1.0f;
    return v - PolyBlep(shifted, dt);
  }
}

// The slope is zero at both ends, so consecutive segments in ApplyWander join without a kink.
float SmoothStep(float a, float b, float t) {
  float k = t * t * (3.0f - 2.0f * t);
  return a + (b - a) * k;
}
}  // namespace

// Rounds to the nearest sample: 0.5 s gives 22050, and -1 s gives 0.
int SampleCount(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kSampleRate))); }
float Seconds(int samples) { return static_cast<float>(samples) / kSampleRate; }

Rng::Rng(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

uint32_t Rng::Next() {
  // splitmix64: tiny, fast and good enough for sound.
  uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216
// and 1 is never returned.
float Rng::Uniform() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
float Rng::Range(float a, float b) { return a + (b - a) * Uniform(); }
int Rng::Range(int a, int b) {
  // An empty or reversed range draws nothing, so the state does not advance. Otherwise b is
  // excluded: Range(2, 5) yields 2, 3 or 4.
  if (b <= a) return a;
  return a + static_cast<int>(Next() % static_cast<uint32_t>(b - a));
}

// --- generators ---------------------------------------------------------------------------

Samples Silence(float seconds) { return Samples(SampleCount(seconds), 0.0f); }

Samples WhiteNoise(float seconds, Rng& rng) {
  Samples s(SampleCount(seconds));
  for (float& v : s) v = rng.Bipolar();
  return s;
}

Samples PinkNoise(float seconds, Rng& rng) {
  // Paul Kellet's economical filter: within a dB of 1/f across the audible band.
  Samples s(SampleCount(seconds));
  // Three leaky sums with long, middle and short memory; added together their slopes approximate
  // the pink spectrum.
  float b0 = 0, b1 = 0, b2 = 0;
  for (float& v : s) {
    float w = rng.Bipolar();
    b0 = 0.99765f * b0 + w * 0.0990460f;
    b1 = 0.96300f * b1 + w * 0.2965164f;
    b2 = 0.57000f * b2 + w * 1.0526913f;
    v = (b0 + b1 + b2 + w * 0.1848f) * 0.25f;
  }
  return s;
}

// The leak bounds the sum at 0.06 / 0.004 = 15 in the worst case, so the result is not confined to
// -1..1.
Samples BrownNoise(float seconds, Rng& rng) {
  Samples s(SampleCount(seconds));
  float acc = 0;
  for (float& v : s) {
    acc = acc * 0.996f + rng.Bipolar() * 0.06f;  // leaky so it never drifts away
    v = acc;
  }
  return s;
}

namespace {
template <Wave W>
void RunOscillator(Samples& s, float fromHz, float toHz, float phase, float rateHz, float depth) {
  const int n = static_cast<int>(s.size());
  // The (n - 1)th root of the whole glide, so the last sample lands on toHz; from 110 to 440 Hz
  // the middle of the buffer is at 220. Both frequencies must be above zero.
  const double ratio = n > 1 ? std::pow(static_cast<double>(toHz) / fromHz, 1.0 / (n - 1)) : 1.0;
  double f = fromHz;
  // Drops whole cycles and brings negative phases into range: -0.25 starts at 0.75.
  float p = phase - std::floor(phase);
  float lfo = 0.0f;
  const float lfoStep = rateHz / kSampleRate;
  for (int i = 0; i < n; ++i) {
    float hz = static_cast<float>(f);
    // Vibrato scales a copy of the frequency, so the glide kept in f is undisturbed. Depth 0.02
    // swings 440 Hz between 431.2 and 448.8.
    if (depth != 0.0f) {
      hz *= 1.0f + depth * SinCycle(lfo);
      lfo += lfoStep;
      if (lfo >= 1.0f) lfo -= 1.0f;
    }
    const float dt = hz * (1.0f / kSampleRate);
    s[i] = WaveSample<W>(p, dt);
    // Phase is accumulated, not computed from i, so a changing pitch bends the wave without a
    // jump. One subtraction is enough while hz stays below the sample rate.
    p += dt;
    if (p >= 1.0f) p -= 1.0f;
    f *= ratio;
  }
}

Samples RunOscillator(Wave wave, float seconds, float fromHz, float toHz, float phase, float rateHz,
                      float depth) {
  Samples s(SampleCount(seconds));
  switch (wave) {
    case Wave::Sine: RunOscillator<Wave::Sine>(s, fromHz, toHz, phase, rateHz, depth); break;
    case Wave::Triangle: RunOscillator<Wave::Triangle>(s, fromHz, toHz, phase, rateHz, depth); break;
    case Wave::Saw: RunOscillator<Wave::Saw>(s, fromHz, toHz, phase, rateHz, depth); break;
    case Wave::Square: RunOscillator<Wave::Square>(s, fromHz, toHz, phase, rateHz, depth); break;
  }
  return s;
}
}  // namespace

Samples Oscillator(Wave wave, float seconds, float fromHz, float toHz, float phase) {
  return RunOscillator(wave, seconds, fromHz, toHz, phase, 0.0f, 0.0f);
}

Samples VibratoOscillator(Wave wave, float seconds, float fromHz, float toHz, float rateHz,
                          float depth) {
  return RunOscillator(wave, seconds, fromHz, toHz, 0.0f, rateHz, depth);
}
// --- envelopes ----------------------------------------------------------------------------

void ApplyAdsr(Samples& s, const Adsr& env) {
  const int n = static_cast<int>(s.size());
  // At least one sample for attack and decay keeps the divisions below off zero.
  const int a = std::max(1, SampleCount(env.attack));
  const int d = std::max(1, SampleCount(env.decay));
  const int r = std::min(n, std::max(1, SampleCount(env.release)));
  const int releaseStart = n - r;
  for (int i = 0; i < n; ++i) {
    float g;
    if (i < a) g = static_cast<float>(i) / a;
    else if (i < a + d) g = 1.0f + (env.sustain - 1.0f) * static_cast<float>(i - a) / d;
    else g = env.sustain;
    // Release multiplies whichever stage is running, so in a short buffer it can begin during the
    // attack. The + 1 brings the very last sample to exactly zero.
    if (i >= releaseStart) g *= 1.0f - static_cast<float>(i - releaseStart + 1) / r;
    s[i] *= g;
  }
}

void ApplyPercussive(Samples& s, float attack, float tau) {
  const int n = static_cast<int>(s.size());
  const int a = SampleCount(attack);
  // Multiplying by k for tau seconds gives 1/e. The floor on tau avoids a division by zero.
  const float k = std::exp(-1.0f / (std::max(tau, 1e-4f) * kSampleRate));
  const int head = std::min(a, n);
  for (int i = 0; i < head; ++i) s[i] *= static_cast<float>(i) / a;
  // Four interleaved gains, each stepping by k^4, break the multiply chain.
  const float k4 = k * k * k * k;
  float g[4] = {1.0f, k, k * k, k * k * k};
  int i = head;
  for (; i + 4 <= n; i += 4) {
    for (int j = 0; j < 4; ++j) {
      s[i + j] *= g[j];
      g[j] *= k4;
    }
  }
  // At most three samples remain, and g[j] already holds the gain each one needs.
  for (int j = 0; i < n; ++i, ++j) s[i] *= g[j];
}

void FadeIn(Samples& s, float seconds) {
  const int n = std::min(static_cast<int>(s.size()), SampleCount(seconds));
  for (int i = 0; i < n; ++i) s[i] *= static_cast<float>(i) / n;
}

void FadeOut(Samples& s, float seconds) {
  const int total = static_cast<int>(s.size());
  const int n = std::min(total, SampleCount(seconds));
  // Counts back from the end, so the last sample gets gain 0, as the first one does in FadeIn.
  for (int i = 0; i < n; ++i) s[total - 1 - i] *= static_cast<float>(i) / n;
}

void ApplyWander(Samples& s, float lo, float hi, float rateHz, Rng& rng) {
  // Length of one segment: 22050 samples at 2 Hz. Both range draws below happen even for an empty
  // buffer, so rng advances regardless.
  const int step = std::max(1, static_cast<int>(kSampleRate / std::max(rateHz, 0.01f)));
  float from = rng.Range(lo, hi);
  float to = rng.Range(lo, hi);
  const float inv = 1.0f / step;
  int k = 0;
  for (float& v : s) {
    if (k == step) {
      k = 0;
      // The old target becomes the new start, which keeps the gain continuous.
      from = to;
      to = rng.Range(lo, hi);
    }
    v *= SmoothStep(from, to, static_cast<float>(k++) * inv);
  }
}

// --- filters ------------------------------------------------------------------------------

Biquad::Biquad(Type type, float hz, float q) : _type(type) { Set(hz, q); }

// Changes coefficients only and leaves past inputs and outputs alone, so a sweep can retune in
// mid-buffer without restarting the filter.
void Biquad::Set(float hz, float q) {
  // At 0 Hz or half the sample rate sin(w0) is zero and the filter degenerates, so the range is
  // held to 10..19845 Hz.
  hz = std::clamp(hz, 10.0f, kSampleRate * 0.45f);
  const float w0 = kTwoPi * hz / kSampleRate;
  const float c = std::cos(w0);
  const float alpha = std::sin(w0) / (2.0f * std::max(q, 0.05f));
  const float a0 = 1.0f + alpha;
  float b0, b1, b2;
  switch (_type) {
    case Type::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
    case Type::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
    // This form of band-pass has gain 1 at its centre for any q, so q changes the width and not
    // the peak.
    default: b0 = alpha; b1 = 0; b2 = -alpha; break;
  }
  _b0 = b0 / a0; _b1 = b1 / a0; _b2 = b2 / a0;
  _a1 = -2 * c / a0; _a2 = (1 - alpha) / a0;
}

namespace {
void Run(Samples& s, Biquad f) {
  for (float& v : s) v = f.Process(v);
}

template <typename CutoffAt>
void RunSwept(Samples& s, Biquad::Type type, float q, CutoffAt cutoffAt) {
  Biquad f(type, cutoffAt(0), q);
  const size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    // The constructor has already set the cutoff for sample 0. Later updates come about 1378 times
    // a second.
    if (i % kSweepBlock == 0 && i > 0) f.Set(cutoffAt(i), q);
    s[i] = f.Process(s[i]);
  }
}
}  // namespace

void LowPass(Samples& s, float hz, float q) { Run(s, Biquad(Biquad::Type::LowPass, hz, q)); }
void HighPass(Samples& s, float hz, float q) { Run(s, Biquad(Biquad::Type::HighPass, hz, q)); }
void BandPass(Samples& s, float hz, float q) { Run(s, Biquad(Biquad::Type::BandPass, hz, q)); }

void SweptLowPass(Samples& s, float fromHz, float toHz, float q) {
  const float n = static_cast<float>(std::max<size_t>(s.size(), 1));
  // Equal times cover equal frequency ratios: from 200 to 3200 Hz the halfway point is 800. Both
  // ends must be above zero.
  RunSwept(s, Biquad::Type::LowPass, q,
           [&](size_t i) { return fromHz * std::pow(toHz / fromHz, static_cast<float>(i) / n); });
}

void SweptBandPass(Samples& s, float fromHz, float toHz, float q) {
  const float n = static_cast<float>(std::max<size_t>(s.size(), 1));
  RunSwept(s, Biquad::Type::BandPass, q,
           [&](size_t i) { return fromHz * std::pow(toHz / fromHz, static_cast<float>(i) / n); });
}

void WanderingBandPass(Samples& s, float loHz, float hiHz, float q, float rateHz, Rng& rng) {
  // Gain envelope of 1 over a wander curve, read back as a log-frequency position.
  Samples curve(s.size(), 1.0f);
  ApplyWander(curve, 0.0f, 1.0f, rateHz, rng);
  const float ratio = hiHz / loHz;
  // A curve value of 0.5 between 200 and 800 Hz gives 400, the middle by ear and not by
  // arithmetic.
  RunSwept(s, Biquad::Type::BandPass, q, [&](size_t i) { return loHz * std::pow(ratio, curve[i]); });
}

// --- effects ------------------------------------------------------------------------------

void Reverb(Samples& s, float room, float damping, float wet) {
  // Freeverb's tunings, scaled to our rate; mono.
  const float scale = kSampleRate / 44100.0f;
  const int combLen[4] = {static_cast<int>(1116 * scale), static_cast<int>(1277 * scale),
                          static_cast<int>(1422 * scale), static_cast<int>(1617 * scale)};
  const int apLen[2] = {static_cast<int>(556 * scale), static_cast<int>(341 * scale)};
  // Stays within 0.7..0.98, below 1, so the tail dies out; room 0.5 gives 0.84.
  const float feedback = 0.7f + 0.28f * std::clamp(room, 0.0f, 1.0f);
  const float damp = std::clamp(damping, 0.0f, 1.0f) * 0.4f;
  const float keep = 1.0f - damp;

  // One allocation for all six delay lines.
  std::vector<float> lines(combLen[0] + combLen[1] + combLen[2] + combLen[3] + apLen[0] + apLen[1], 0.0f);
  float* c0 = lines.data();
  float* c1 = c0 + combLen[0];
  float* c2 = c1 + combLen[1];
  float* c3 = c2 + combLen[2];
  float* a0 = c3 + combLen[3];
  float* a1 = a0 + apLen[0];
  int i0 = 0, i1 = 0, i2 = 0, i3 = 0, j0 = 0, j1 = 0;
  float st0 = 0, st1 = 0, st2 = 0, st3 = 0;

  // Combs pile up the lowest frequencies into a long boom; real rooms soak those up.
  Biquad lowCut(Biquad::Type::HighPass, 90.0f, 0.707f);
  const float inGain = 0.06f;
  const int n = static_cast<int>(s.size());
  int pos = 0;
  while (pos < n) {
    // Run in stretches where no delay line wraps, so the inner loop has no index checks.
    int run = n - pos;
    // Each index is reset on reaching its length, so run is at least 1 and the loop advances. In a
    // long buffer the first stretch is 341 samples, set by the shorter all-pass, and the second
    // 215, what is left of the longer one.
    run = std::min({run, combLen[0] - i0, combLen[1] - i1, combLen[2] - i2, combLen[3] - i3,
                    apLen[0] - j0, apLen[1] - j1});
    float* v = s.data() + pos;
    for (int k = 0; k < run; ++k) {
      const float in = v[k] * inGain;
      const float y0 = c0[i0 + k], y1 = c1[i1 + k], y2 = c2[i2 + k], y3 = c3[i3 + k];
      // A one-pole low-pass inside each feedback path, so high frequencies lose more on every trip
      // round the comb.
      st0 = y0 * keep + st0 * damp;
      st1 = y1 * keep + st1 * damp;
      st2 = y2 * keep + st2 * damp;
      st3 = y3 * keep + st3 * damp;
      c0[i0 + k] = in + st0 * feedback;
      c1[i1 + k] = in + st1 * feedback;
      c2[i2 + k] = in + st2 * feedback;
      c3[i3 + k] = in + st3 * feedback;
      float out = y0 + y1 + y2 + y3;
      // Each all-pass reads its slot before overwriting it, which makes the delay the full line
      // length.
      float b = a0[j0 + k];
      a0[j0 + k] = out + b * 0.5f;
      out = b - out;
      b = a1[j1 + k];
      a1[j1 + k] = out + b * 0.5f;
      out = b - out;
      // The dry signal stays at full level; wet only adds to it.
      v[k] += lowCut.Process(out) * wet;
    }
    pos += run;
    i0 += run; if (i0 == combLen[0]) i0 = 0;
    i1 += run; if (i1 == combLen[1]) i1 = 0;
    i2 += run; if (i2 == combLen[2]) i2 = 0;
    i3 += run; if (i3 == combLen[3]) i3 = 0;
    j0 += run; if (j0 == apLen[0]) j0 = 0;
    j1 += run; if (j1 == apLen[1]) j1 = 0;
  }
}

void Echo(Samples& s, float delaySeconds, float feedback, float mix) {
  const int d = std::max(1, SampleCount(delaySeconds));
  std::vector<float> line(d, 0.0f);
  int idx = 0;
  for (float& v : s) {
    float delayed = line[idx];
    // Stores the input plus feedback before v receives the mix, so mix does not affect later
    // repeats. With feedback 0.5 and mix 0.4 a click returns at 0.4, 0.2, 0.1. Feedback must stay
    // below 1 in magnitude to die away.
    line[idx] = v + delayed * feedback;
    if (++idx == d) idx = 0;
    v += delayed * mix;
  }
}

void Drive(Samples& s, float amount) {
  // Driven from a peak of 1 and kept below the knee of the curve, so the loudest samples are
  // rounded, never flattened into a plateau.
  const float peak = Peak(s);
  if (peak <= 0.0f) return;
  amount = std::clamp(amount, 0.1f, 2.5f);
  const float in = amount / peak;
  // Brings the peak back to 1. With peak 0.5 and amount 2, in is 4, and a sample of 0.25 becomes
  // SoftClip(1) / SoftClip(2) = 0.778 / 0.984, about 0.79.
  const float norm = 1.0f / SoftClip(amount);
  for (float& v : s) v = SoftClip(v * in) * norm;
}

// --- mixing -------------------------------------------------------------------------------

void MixInto(Samples& dst, const Samples& src, float gain, float atSeconds) {
  const size_t at = static_cast<size_t>(SampleCount(atSeconds));
  // Grows only when src runs past the end; the new part is silent before the addition.
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

void Gain(Samples& s, float gain) {
  for (float& v : s) v *= gain;
}

float Peak(const Samples& s) {
  // Four running maxima keep the loop free of a serial dependency.
  float p[4] = {0, 0, 0, 0};
  const size_t n = s.size();
  size_t i = 0;
  for (; i + 4 <= n; i += 4)
    for (int k = 0; k < 4; ++k) p[k] = std::max(p[k], std::fabs(s[i + k]));
  for (; i < n; ++i) p[0] = std::max(p[0], std::fabs(s[i]));
  return std::max(std::max(p[0], p[1]), std::max(p[2], p[3]));
}

float Rms(const Samples& s) {
  if (s.empty()) return 0.0f;
  double acc = 0.0;
  for (float v : s) acc += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(acc / s.size()));
}

void Normalize(Samples& s, float peak) {
  const float p = Peak(s);
  if (p <= 0.0f) return;
  const float g = peak / p;
  // The clamp catches rounding, and also holds the result to full scale when peak is above 1.
  for (float& v : s) v = std::min(std::max(v * g, -1.0f), 1.0f);
}

void Pad(Samples& s, float seconds) { s.resize(s.size() + SampleCount(seconds), 0.0f); }

void Trim(Samples& s, float seconds) {
  const size_t n = static_cast<size_t>(SampleCount(seconds));
  if (s.size() > n) s.resize(n);
}

// --- loops --------------------------------------------------------------------------------

void CrossfadeLoop(Samples& s, float crossfade) {
  const int total = static_cast<int>(s.size());
  // At most half the buffer, so the head being written and the tail being read never overlap.
  const int c = std::min(SampleCount(crossfade), total / 2);
  if (c <= 0) return;
  const int n = total - c;
  for (int i = 0; i < c; ++i) {
    // Equal power: uncorrelated textures keep their level through the blend.
    const float t = (static_cast<float>(i) + 0.5f) / c;
    const float in = std::sin(t * kTwoPi * 0.25f);
    const float out = std::cos(t * kTwoPi * 0.25f);
    // At i = 0 the result is almost entirely s[n], the sample that followed s[n - 1], so the jump
    // from the new end to the start is continuous. A 4 s buffer with a 1 s crossfade becomes 3 s.
    s[i] = s[i] * in + s[n + i] * out;
  }
  s.resize(n);
}

void FoldLoop(Samples& s, float period) {
  const size_t n = static_cast<size_t>(SampleCount(period));
  // A buffer no longer than the period is padded with silence to reach it; a zero period empties
  // it.
  if (n == 0 || s.size() <= n) {
    s.resize(n, 0.0f);
    return;
  }
  // The modulo lets a long tail wrap several times: with a 1 s period, samples 44100 and 88200
  // both land on sample 0.
  for (size_t i = n; i < s.size(); ++i) s[i % n] += s[i];
  s.resize(n);
}

}  // namespace kw::synth
