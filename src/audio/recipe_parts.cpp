/*
 * Synthesises short sounds by layering: a part makes noise or tones, filters them, shapes them
 * with a decay envelope and mixes them into one buffer. Functions that return Samples build a
 * fresh buffer, while AddDebris and AddClanks mix into the caller's. The noise parts draw from the
 * caller's Rng, so the order of calls decides which random values each layer gets.
 */
#include "audio/recipe_parts.h"

#include <cmath>

namespace kw::recipes {
using namespace synth;

// Three layers with their own decays: a high-passed crack, a band-passed body and a falling sine
// thickened with low noise. Normalize comes last because the gains add up to well over 1 and Drive
// reshapes the peaks.
Samples Shot(Rng& rng, const ShotStyle& style) {
  Samples crack = WhiteNoise(0.04f, rng);
  HighPass(crack, style.crackHz);
  ApplyPercussive(crack, 0.0003f, style.crackTau);

  Samples body = WhiteNoise(style.length, rng);
  BandPass(body, style.bodyHz, 0.8f);
  ApplyPercussive(body, 0.0008f, style.bodyTau);

  Samples thump = Oscillator(Wave::Sine, style.length, style.thumpHz, style.thumpHz * 0.45f);
  Samples low = WhiteNoise(style.length, rng);
  LowPass(low, 260.0f);
  MixInto(thump, low, 1.5f);
  ApplyPercussive(thump, 0.001f, style.thumpTau);

  Samples s = Silence(style.length);
  MixInto(s, crack, 1.0f);
  MixInto(s, body, 2.2f);
  MixInto(s, thump, style.thumpGain);
  Drive(s, 1.8f);
  Normalize(s, 1.0f);
  return s;
}

Samples Blast(Rng& rng, const BlastStyle& style) {
  Samples s = WhiteNoise(style.length, rng);
  SweptLowPass(s, style.brightHz, style.darkHz);
  ApplyPercussive(s, 0.002f, style.tau);
  Normalize(s, 1.0f);

  // The rumble decays 2.2 times slower than the main noise, so it is what remains at the tail.
  // Both are normalised before mixing, which makes rumbleGain a true ratio between them.
  Samples rumble = BrownNoise(style.length, rng);
  LowPass(rumble, 140.0f);
  ApplyPercussive(rumble, 0.02f, style.tau * 2.2f);
  Normalize(rumble, 1.0f);
  MixInto(s, rumble, style.rumbleGain);

  Samples thump = Oscillator(Wave::Sine, std::min(style.length, 0.8f), style.thumpHz,
                             style.thumpHz * 0.4f);
  ApplyPercussive(thump, 0.002f, 0.12f);
  MixInto(s, thump, 0.9f);

  Samples crack = WhiteNoise(0.03f, rng);
  HighPass(crack, 1200.0f);
  ApplyPercussive(crack, 0.0005f, 0.006f);
  MixInto(s, crack, 0.6f);
  Drive(s, 2.2f);
  return s;
}

void AddDebris(Samples& s, Rng& rng, int count, float from, float to, float gain) {
  for (int k = 0; k < count; ++k) {
    const float at = rng.Range(from, to);
    Samples grain = WhiteNoise(0.02f, rng);
    BandPass(grain, rng.Range(1500.0f, 4500.0f), 1.5f);
    ApplyPercussive(grain, 0.0005f, rng.Range(0.003f, 0.008f));
    // Falls linearly from 1 at `from` to 0.3 at `to`: with 0.2 to 1.2 s, a grain at 0.7 s gets
    // 0.65. The 0.01 floor avoids dividing by zero when both ends are equal.
    const float fall = 1.0f - 0.7f * (at - from) / std::max(to - from, 0.01f);
    MixInto(s, grain, gain * fall * rng.Range(0.5f, 1.0f) * 3.0f, at);
  }
}

Samples MetalHit(float seconds, float hz, std::span<const float> ratios, float attack, float tau) {
  Samples s = Silence(seconds);
  for (float r : ratios) {
    Samples p = Oscillator(Wave::Sine, seconds, hz * r, hz * r);
    ApplyPercussive(p, attack, tau / r);
    MixInto(s, p, 1.0f / r);
  }
  return s;
}

void AddClanks(Samples& s, Rng& rng, int count, float from, float to) {
  constexpr float kRatios[] = {1.0f, 2.32f, 4.25f};
  for (int k = 0; k < count; ++k) {
    const float base = rng.Range(300.0f, 700.0f);
    MixInto(s, MetalHit(0.3f, base, kRatios, 0.0005f, 0.05f), rng.Range(0.1f, 0.2f), rng.Range(from, to));
  }
}

// Twelve steps double the frequency: 81 gives 880 Hz and 57 gives 220 Hz. Fractions are allowed
// for detuning.
float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

Samples Blip(Wave wave, float seconds, float fromHz, float toHz, float tau) {
  Samples s = Oscillator(wave, seconds, fromHz, toHz);
  ApplyPercussive(s, 0.002f, tau);
  // The fade takes at most half the tone, so a 0.01 s blip fades over 0.005 s.
  FadeOut(s, std::min(0.01f, seconds * 0.5f));
  return s;
}

Samples Bell(float seconds, float hz, float tau) {
  constexpr float kRatios[] = {1.0f, 2.0f, 2.76f, 5.4f};
  constexpr float kGains[] = {1.0f, 0.45f, 0.35f, 0.15f};
  Samples s = Silence(seconds);
  for (int k = 0; k < 4; ++k) {
    Samples p = Oscillator(Wave::Sine, seconds, hz * kRatios[k], hz * kRatios[k]);
    // Higher partials die sooner: the fourth (k = 3) decays with tau / 2.8.
    ApplyPercussive(p, 0.001f, tau / (1.0f + k * 0.6f));
    MixInto(s, p, kGains[k]);
  }
  FadeOut(s, std::min(0.02f, seconds * 0.5f));
  return s;
}

Samples BrassNote(float seconds, float hz, float brightHz, float vibrato) {
  Samples s = VibratoOscillator(Wave::Saw, seconds, hz, hz, 5.5f, vibrato);
  // The 0.4% detune makes the saws beat slowly, about 1.8 times a second at 440 Hz. The square
  // below sounds an octave lower.
  MixInto(s, VibratoOscillator(Wave::Saw, seconds, hz * 1.004f, hz * 1.004f, 5.5f, vibrato), 0.7f);
  MixInto(s, Oscillator(Wave::Square, seconds, hz * 0.5f, hz * 0.5f), 0.2f);
  // The tone opens up as the note is held, as a player blowing into it does.
  SweptLowPass(s, brightHz * 0.35f, brightHz, 0.9f);
  LowPass(s, brightHz * 1.2f);
  // The last time is capped at 40% of the note, so a 0.1 s note gets 0.04 s instead of 0.08 s.
  ApplyAdsr(s, {0.025f, 0.08f, 0.75f, std::min(0.08f, seconds * 0.4f)});
  return s;
}

Samples Click(Rng& rng, float hz, float tau) {
  Samples s = WhiteNoise(0.01f, rng);
  HighPass(s, hz);
  ApplyPercussive(s, 0.0002f, tau);
  return s;
}

}  // namespace kw::recipes
