#pragma once
// A small offline synthesis toolkit: every sound of the game is built from these at start-up.
// Buffers are mono floats at kSampleRate; operations work in place where they can.
#include <cstdint>
#include <vector>

namespace kw::synth {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

int SampleCount(float seconds);
float Seconds(int samples);

// Deterministic generator; recipes never touch the game's global random state.
class Rng {
 public:
  explicit Rng(uint64_t seed);
  uint32_t Next();
  float Uniform();                  // [0, 1)
  float Range(float a, float b);    // [a, b)
  float Bipolar() { return Uniform() * 2.0f - 1.0f; }
  int Range(int a, int b);          // [a, b)

 private:
  uint64_t _state;
};

// --- generators ---------------------------------------------------------------------------
Samples Silence(float seconds);
Samples WhiteNoise(float seconds, Rng& rng);
Samples PinkNoise(float seconds, Rng& rng);
Samples BrownNoise(float seconds, Rng& rng);

enum class Wave { Sine, Triangle, Saw, Square };

// Frequency glides exponentially from `fromHz` to `toHz` over the whole buffer.
// Saw and square are band-limited (polyBLEP) so high notes do not alias.
Samples Oscillator(Wave wave, float seconds, float fromHz, float toHz, float phase = 0.0f);
// Adds a sinusoidal vibrato of `depth` (fraction of the frequency) at `rateHz`.
Samples VibratoOscillator(Wave wave, float seconds, float fromHz, float toHz, float rateHz,
                          float depth);

// --- envelopes ----------------------------------------------------------------------------
struct Adsr {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;  // taken from the end of the buffer
};
void ApplyAdsr(Samples& s, const Adsr& env);
// Linear attack, then exponential decay with time constant `tau` (seconds to fall to 1/e).
void ApplyPercussive(Samples& s, float attack, float tau);
void FadeIn(Samples& s, float seconds);
void FadeOut(Samples& s, float seconds);
// Multiplies by a slowly wandering gain between lo and hi that changes `rateHz` times a second;
// used for gusts and flame flicker.
void ApplyWander(Samples& s, float lo, float hi, float rateHz, Rng& rng);

// --- filters ------------------------------------------------------------------------------
// RBJ biquad; coefficients may be recomputed while running for sweeps.
class Biquad {
 public:
  enum class Type { LowPass, HighPass, BandPass };
  Biquad(Type type, float hz, float q);
  void Set(float hz, float q);
  float Process(float x) {
    float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1; _x1 = x; _y2 = _y1; _y1 = y;
    return y;
  }

 private:
  Type _type;
  float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

void LowPass(Samples& s, float hz, float q = 0.707f);
void HighPass(Samples& s, float hz, float q = 0.707f);
void BandPass(Samples& s, float hz, float q);
// Cutoff glides exponentially from fromHz to toHz across the buffer.
void SweptLowPass(Samples& s, float fromHz, float toHz, float q = 0.707f);
void SweptBandPass(Samples& s, float fromHz, float toHz, float q);
// Cutoff follows a slow random walk between loHz and hiHz (wind).
void WanderingBandPass(Samples& s, float loHz, float hiHz, float q, float rateHz, Rng& rng);

// --- effects ------------------------------------------------------------------------------
// Compact Schroeder/Freeverb-style room: four damped combs and two all-passes.
// `room` 0..1 sets the tail length; the buffer should already hold room for the tail.
void Reverb(Samples& s, float room, float damping, float wet);
void Echo(Samples& s, float delaySeconds, float feedback, float mix);
// tanh-like saturation of the buffer taken to a peak of 1; amount 0.1..2.5 (more is harder).
void Drive(Samples& s, float amount);

// --- mixing -------------------------------------------------------------------------------
// Adds src * gain into dst starting at `atSeconds`, growing dst when needed.
void MixInto(Samples& dst, const Samples& src, float gain, float atSeconds = 0.0f);
void Gain(Samples& s, float gain);
float Peak(const Samples& s);
float Rms(const Samples& s);
// Scales so that the largest magnitude equals `peak` (no-op on silence), then clamps.
void Normalize(Samples& s, float peak);
void Pad(Samples& s, float seconds);
void Trim(Samples& s, float seconds);

// --- loops --------------------------------------------------------------------------------
// Makes a texture loop: the last `crossfade` seconds are blended (equal power) into the head,
// so the buffer gets shorter by that much and its end flows into its start.
void CrossfadeLoop(Samples& s, float crossfade);
// Makes a rhythmic loop of exactly `period` seconds: everything past the period is folded back
// onto the start, as if the pattern had always been repeating.
void FoldLoop(Samples& s, float period);

}  // namespace kw::synth
