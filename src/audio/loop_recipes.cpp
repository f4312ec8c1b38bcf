// Looping battle effects: gas, flame, engines and the weather. Each is built a little longer
// than its loop and the spare tail is blended into the head, so the end flows into the start.
#include <cmath>

#include "audio/recipe_parts.h"
#include "audio/sound_recipes.h"

namespace kw::recipes {
using namespace synth;
namespace {
constexpr float kCrossfade = 0.5f;

// Sparse grains of filtered noise (rain drops, sand, flame crackle), `perSecond` on average.
void AddGrains(Samples& s, Rng& rng, float perSecond, float loHz, float hiHz, float tau, float gain) {
  const float length = Seconds(static_cast<int>(s.size()));
  const int count = static_cast<int>(perSecond * length);
  for (int k = 0; k < count; ++k) {
    Samples g = WhiteNoise(tau * 6.0f, rng);
    BandPass(g, rng.Range(loHz, hiHz), 2.0f);
    ApplyPercussive(g, 0.0003f, tau);
    MixInto(s, g, gain * rng.Range(0.3f, 1.0f), rng.Range(0.0f, length - tau * 6.0f));
  }
}
}  // namespace

Samples Gas(Rng& rng, int variant) {
  // A pressurised hiss with a soft, drifting breath under it.
  const float length = 3.0f + 0.5f * variant + kCrossfade;
  Samples s = WhiteNoise(length, rng);
  BandPass(s, rng.Range(4500.0f, 5500.0f), 0.7f);
  HighPass(s, 1800.0f);
  LowPass(s, 10000.0f);
  ApplyWander(s, 0.65f, 1.0f, 1.3f, rng);
  Normalize(s, 1.0f);
  Samples breath = PinkNoise(length, rng);
  LowPass(breath, 700.0f);
  ApplyWander(breath, 0.2f, 1.0f, 0.6f, rng);
  Normalize(breath, 1.0f);
  MixInto(s, breath, 0.45f);
  CrossfadeLoop(s, kCrossfade);
  Normalize(s, 0.55f);
  return s;
}

Samples Flamethrower(Rng& rng, int variant) {
  // A roaring, flickering jet with crackles.
  const float length = 2.5f + 0.4f * variant + kCrossfade;
  Samples s = BrownNoise(length, rng);
  LowPass(s, 450.0f);
  Normalize(s, 1.0f);
  Samples jet = PinkNoise(length, rng);
  BandPass(jet, rng.Range(1000.0f, 1400.0f), 0.7f);
  Normalize(jet, 1.0f);
  MixInto(s, jet, 0.5f);
  ApplyWander(s, 0.6f, 1.0f, 9.0f, rng);
  AddGrains(s, rng, 35.0f, 2000.0f, 5000.0f, 0.002f, 0.9f);
  Drive(s, 1.5f);
  CrossfadeLoop(s, kCrossfade);
  Normalize(s, 0.6f);
  return s;
}

Samples VehicleEngine(Rng& rng, int variant) {
  // Firing pulses and track clatter repeat a whole number of times per loop. The tonal part is
  // built over two loops and its settled second half kept, so it needs no blend at all (a
  // blend of two in-phase copies would swell); only the noise is blended.
  const float period = 2.0f;
  const int n = SampleCount(period);
  const float firing = std::round((variant == 0 ? 31.0f : 26.0f) * period) / period;
  const float clatter = std::round((variant == 0 ? 6.0f : 4.5f) * period) / period;

  Samples tone = Oscillator(Wave::Saw, period * 2.0f, firing, firing);
  MixInto(tone, Oscillator(Wave::Square, period * 2.0f, firing * 0.5f, firing * 0.5f), 0.5f);
  MixInto(tone, Oscillator(Wave::Sine, period * 2.0f, firing * 2.0f, firing * 2.0f), 0.3f);
  LowPass(tone, 380.0f);
  Samples s(tone.end() - n, tone.end());
  Normalize(s, 1.0f);

  // Valve rattle, pulsing with the firing.
  Samples rattle = WhiteNoise(period + kCrossfade, rng);
  BandPass(rattle, rng.Range(1200.0f, 1600.0f), 1.0f);
  CrossfadeLoop(rattle, kCrossfade);
  const Samples pulse = Oscillator(Wave::Sine, period, firing, firing);
  for (int i = 0; i < n; ++i) {
    const float p = 0.5f + 0.5f * pulse[i];
    rattle[i] *= p * p * p * p;
  }
  Normalize(rattle, 1.0f);
  MixInto(s, rattle, 0.35f);

  Samples links = Silence(period);
  const int count = static_cast<int>(std::lround(clatter * period));
  for (int k = 0; k < count; ++k) {
    Samples clank = WhiteNoise(0.03f, rng);
    BandPass(clank, rng.Range(700.0f, 1100.0f), 3.0f);
    ApplyPercussive(clank, 0.0005f, 0.008f);
    MixInto(links, clank, 0.5f * rng.Range(0.7f, 1.0f), (k + 0.5f) / clatter);
  }
  FoldLoop(links, period);
  MixInto(s, links, 1.0f);
  Drive(s, 1.3f);
  Normalize(s, 0.6f);
  return s;
}

Samples Sandstorm(Rng& rng, int variant) {
  // Gusting wind carrying grit: a wandering band of noise, a hiss and sand grains.
  const float length = 3.0f + 0.5f * variant + kCrossfade;
  Samples s = PinkNoise(length, rng);
  WanderingBandPass(s, 250.0f, 1100.0f, 1.2f, 0.7f, rng);
  ApplyWander(s, 0.4f, 1.0f, 0.5f, rng);
  Normalize(s, 1.0f);
  Samples grit = WhiteNoise(length, rng);
  HighPass(grit, 3500.0f);
  LowPass(grit, 9000.0f);
  ApplyWander(grit, 0.15f, 0.6f, 2.0f, rng);
  Normalize(grit, 1.0f);
  MixInto(s, grit, 0.18f);
  AddGrains(s, rng, 60.0f, 3000.0f, 7000.0f, 0.001f, 0.6f);
  CrossfadeLoop(s, kCrossfade);
  Normalize(s, 0.55f);
  return s;
}

Samples Snowstorm(Rng& rng, int variant) {
  // A howling wind: narrow resonant bands that whistle as they drift, over a soft bed.
  const float length = 3.0f + 0.5f * variant + kCrossfade;
  Samples s = Silence(length);
  for (int k = 0; k < 2; ++k) {
    Samples howl = WhiteNoise(length, rng);
    const float lo = k == 0 ? 380.0f : 620.0f;
    WanderingBandPass(howl, lo, lo * 2.2f, 7.0f, 0.4f + 0.2f * k, rng);
    ApplyWander(howl, 0.25f, 1.0f, 0.45f, rng);
    Normalize(howl, 1.0f);
    MixInto(s, howl, k == 0 ? 1.0f : 0.6f);
  }
  Samples bed = PinkNoise(length, rng);
  LowPass(bed, 900.0f);
  Normalize(bed, 1.0f);
  MixInto(s, bed, 0.35f);
  CrossfadeLoop(s, kCrossfade);
  Normalize(s, 0.5f);
  return s;
}

Samples Rain(Rng& rng, int variant) {
  // Steady rain: a wash of noise and many small drops, some with a ringing plink.
  const float length = 3.0f + 0.5f * variant + kCrossfade;
  Samples s = PinkNoise(length, rng);
  HighPass(s, 500.0f);
  LowPass(s, 7000.0f);
  Normalize(s, 0.5f);
  AddGrains(s, rng, 220.0f, 1500.0f, 6000.0f, 0.0015f, 0.9f);
  const int plinks = static_cast<int>(12 * length);
  for (int k = 0; k < plinks; ++k) {
    const float hz = rng.Range(1400.0f, 3200.0f);
    Samples p = Blip(Wave::Sine, 0.04f, hz, hz * 0.7f, 0.01f);
    MixInto(s, p, rng.Range(0.05f, 0.15f), rng.Range(0.0f, length - 0.05f));
  }
  CrossfadeLoop(s, kCrossfade);
  Normalize(s, 0.5f);
  return s;
}

}  // namespace kw::recipes
