// One-shot battle effects: gunshots, a dying soldier, explosions, thunder.
#include <cmath>

#include "audio/recipe_parts.h"
#include "audio/sound_recipes.h"

namespace kw::recipes {
using namespace synth;

Samples StandardRifle(Rng& rng, int variant) {
  ShotStyle style;
  style.crackHz = 1800.0f + 300.0f * variant;
  style.crackTau = rng.Range(0.0035f, 0.0050f);
  style.bodyHz = rng.Range(650.0f, 850.0f);
  style.bodyTau = rng.Range(0.028f, 0.036f);
  style.thumpHz = rng.Range(120.0f, 140.0f);
  style.thumpTau = 0.045f;
  style.thumpGain = 0.9f;
  Samples s = Shot(rng, style);
  Pad(s, 0.45f);
  Reverb(s, 0.55f, 0.5f, 0.9f);
  FadeOut(s, 0.1f);
  Normalize(s, 0.89f);
  return s;
}

Samples AssaultRifle(Rng& rng, int variant) {
  // Lighter round: snappier crack, less low end, shorter room.
  ShotStyle style;
  style.crackHz = 2400.0f + 250.0f * variant;
  style.crackTau = rng.Range(0.0025f, 0.0035f);
  style.bodyHz = rng.Range(1000.0f, 1250.0f);
  style.bodyTau = rng.Range(0.018f, 0.024f);
  style.thumpHz = rng.Range(150.0f, 175.0f);
  style.thumpTau = 0.03f;
  style.thumpGain = 0.55f;
  Samples s = Shot(rng, style);
  Pad(s, 0.3f);
  Reverb(s, 0.4f, 0.6f, 0.7f);
  FadeOut(s, 0.08f);
  Normalize(s, 0.85f);
  return s;
}

Samples Machinegun(Rng& rng, int variant) {
  // Evenly spaced rounds; the loop holds a whole number of them and the room tail of the last
  // ones folds onto the first, so it repeats without a seam.
  const float rate = 9.5f + 0.75f * variant;  // rounds per second
  const int rounds = 12;
  const float spacing = 1.0f / rate;
  const float period = spacing * rounds;
  Samples s = Silence(period + 0.5f);
  for (int k = 0; k < rounds; ++k) {
    ShotStyle style;
    style.crackHz = rng.Range(1900.0f, 2300.0f);
    style.crackTau = rng.Range(0.0025f, 0.0035f);
    style.bodyHz = rng.Range(700.0f, 900.0f);
    style.bodyTau = 0.022f;
    style.thumpHz = rng.Range(115.0f, 135.0f);
    style.thumpTau = 0.03f;
    style.thumpGain = 0.8f;
    style.length = spacing * 1.4f;
    // Rounds start half a spacing in, so the loop point falls between two shots.
    MixInto(s, Shot(rng, style), rng.Range(0.85f, 1.0f), spacing * (k + 0.5f));
  }
  Reverb(s, 0.5f, 0.5f, 0.8f);
  FoldLoop(s, period);
  Normalize(s, 0.8f);
  return s;
}

Samples SniperRifle(Rng& rng, int variant) {
  // A heavy round with a slap-back from the far side of the field.
  ShotStyle style;
  style.crackHz = 1500.0f + 200.0f * variant;
  style.crackTau = rng.Range(0.005f, 0.007f);
  style.bodyHz = rng.Range(500.0f, 650.0f);
  style.bodyTau = rng.Range(0.05f, 0.06f);
  style.thumpHz = rng.Range(95.0f, 110.0f);
  style.thumpTau = 0.08f;
  style.thumpGain = 1.2f;
  style.length = 0.4f;
  Samples s = Shot(rng, style);
  Pad(s, 1.2f);
  Samples slap(s.begin(), s.begin() + SampleCount(0.4f));
  LowPass(slap, 1800.0f);
  MixInto(s, slap, 0.35f, rng.Range(0.26f, 0.34f));
  Reverb(s, 0.8f, 0.45f, 0.6f);
  FadeOut(s, 0.3f);
  Normalize(s, 0.9f);
  return s;
}

Samples SoldierDeath(Rng& rng, int variant) {
  // A cry: a falling glottal buzz through three vowel formants, then the body hitting the ground.
  struct Vowel { float f1, f2, f3; };
  constexpr Vowel kVowels[] = {{730, 1090, 2440}, {570, 840, 2410}, {640, 1190, 2390}};
  const Vowel v = kVowels[variant % 3];
  const float length = rng.Range(0.5f, 0.7f);
  const float pitch = rng.Range(210.0f, 290.0f);
  Samples buzz = VibratoOscillator(Wave::Saw, length, pitch, pitch * rng.Range(0.55f, 0.65f), 7.0f,
                                   0.025f);
  MixInto(buzz, WhiteNoise(length, rng), 0.25f);
  Samples voice = Silence(length);
  const float gains[] = {1.0f, 0.55f, 0.25f};
  const float freqs[] = {v.f1, v.f2, v.f3};
  for (int k = 0; k < 3; ++k) {
    Samples f = buzz;
    BandPass(f, freqs[k] * rng.Range(0.95f, 1.05f), 6.0f + 2.0f * k);
    MixInto(voice, f, gains[k]);
  }
  ApplyAdsr(voice, {0.03f, 0.12f, 0.7f, length * 0.45f});
  Samples s = voice;
  Normalize(s, 1.0f);
  Samples fall = BrownNoise(0.25f, rng);
  LowPass(fall, 300.0f);
  ApplyPercussive(fall, 0.003f, 0.05f);
  Normalize(fall, 0.5f);
  MixInto(s, fall, 1.0f, length * rng.Range(0.8f, 0.95f));
  Pad(s, 0.2f);
  Reverb(s, 0.35f, 0.6f, 0.5f);
  FadeOut(s, 0.1f);
  Normalize(s, 0.8f);
  return s;
}

Samples SmallExplosion(Rng& rng, int variant) {
  BlastStyle style;
  style.length = 0.9f;
  style.tau = rng.Range(0.09f, 0.12f);
  style.brightHz = 5000.0f - 600.0f * variant;
  style.darkHz = 250.0f;
  style.thumpHz = rng.Range(85.0f, 100.0f);
  style.rumbleGain = 0.5f;
  Samples s = Blast(rng, style);
  Reverb(s, 0.6f, 0.5f, 0.6f);
  FadeOut(s, 0.2f);
  Normalize(s, 0.9f);
  return s;
}

Samples StandardExplosion(Rng& rng, int variant) {
  BlastStyle style;
  style.length = 1.7f;
  style.tau = rng.Range(0.2f, 0.26f);
  style.brightHz = 4000.0f - 500.0f * variant;
  style.darkHz = 150.0f;
  style.thumpHz = rng.Range(60.0f, 72.0f);
  style.rumbleGain = 0.9f;
  Samples s = Blast(rng, style);
  AddDebris(s, rng, 10, 0.1f, 1.0f, 0.12f);
  Reverb(s, 0.75f, 0.5f, 0.6f);
  FadeOut(s, 0.4f);
  Normalize(s, 0.92f);
  return s;
}

Samples VehicleExplosion(Rng& rng, int variant) {
  // Fuel and ammunition: a blast, a second deeper one, then metal falling back.
  BlastStyle style;
  style.length = 2.2f;
  style.tau = rng.Range(0.3f, 0.36f);
  style.brightHz = 3800.0f - 400.0f * variant;
  style.darkHz = 120.0f;
  style.thumpHz = rng.Range(50.0f, 58.0f);
  style.rumbleGain = 1.1f;
  Samples s = Blast(rng, style);
  style.length = 2.0f;
  style.brightHz = 2500.0f;
  style.thumpHz *= 0.8f;
  MixInto(s, Blast(rng, style), 0.7f, rng.Range(0.12f, 0.2f));
  AddDebris(s, rng, 18, 0.2f, 1.8f, 0.18f);
  AddClanks(s, rng, 4, 0.4f, 1.6f);
  Reverb(s, 0.8f, 0.45f, 0.6f);
  FadeOut(s, 0.5f);
  Normalize(s, 0.95f);
  return s;
}

Samples Thunder(Rng& rng, int variant) {
  // Near strikes open with a tearing crack; far ones only roll.
  const float length = rng.Range(3.0f, 3.5f);
  Samples s = Silence(length);
  const float crackGain = variant == 2 ? 0.15f : 0.8f - 0.3f * variant;
  Samples crack = WhiteNoise(0.6f, rng);
  SweptLowPass(crack, 7000.0f, 600.0f);
  ApplyPercussive(crack, 0.004f, 0.09f);
  Samples tear = WhiteNoise(0.25f, rng);
  HighPass(tear, 1500.0f);
  ApplyWander(tear, 0.0f, 1.0f, 60.0f, rng);
  ApplyPercussive(tear, 0.01f, 0.06f);
  MixInto(crack, tear, 0.8f);
  if (variant == 2) LowPass(crack, 1500.0f);  // far away: the air has eaten the highs
  MixInto(s, crack, crackGain, 0.05f);

  Samples rumble = BrownNoise(length, rng);
  LowPass(rumble, 380.0f);
  ApplyWander(rumble, 0.15f, 1.0f, 3.0f, rng);
  ApplyAdsr(rumble, {0.15f + 0.1f * variant, 0.4f, 0.8f, length * 0.7f});
  Normalize(rumble, 1.0f);
  MixInto(s, rumble, 0.9f);
  for (int k = 0; k < 3; ++k) {
    Samples boom = Oscillator(Wave::Sine, 0.8f, rng.Range(48.0f, 60.0f), 32.0f);
    ApplyPercussive(boom, 0.03f, 0.25f);
    MixInto(s, boom, rng.Range(0.3f, 0.5f), rng.Range(0.1f, length * 0.5f));
  }
  Reverb(s, 0.9f, 0.6f, 0.5f);
  Trim(s, length);
  FadeOut(s, 0.8f);
  Normalize(s, 0.9f);
  return s;
}

}  // namespace kw::recipes
