// Interface sounds: clicks, chimes, a fanfare, a lament, a whistle and morse code.
#include <cmath>
#include <string_view>

#include "audio/recipe_parts.h"
#include "audio/sound_recipes.h"

namespace kw::recipes {
using namespace synth;

Samples StandardClick(Rng& rng, int variant) {
  Samples s = Blip(Wave::Sine, 0.07f, 1300.0f + 150.0f * variant, 1200.0f + 150.0f * variant, 0.012f);
  MixInto(s, Click(rng, 3000.0f, 0.0015f), 0.5f);
  Normalize(s, 0.7f);
  return s;
}

Samples BackClick(Rng& rng, int variant) {
  // Falls in pitch: going back.
  const float hz = 900.0f + 80.0f * variant;
  Samples s = Blip(Wave::Triangle, 0.14f, hz, hz * 0.66f, 0.035f);
  MixInto(s, Click(rng, 2500.0f, 0.0015f), 0.4f);
  Normalize(s, 0.65f);
  return s;
}

Samples ShopClick(Rng& rng, int variant) {
  // Two coin rings, the second higher: ka-ching.
  const float root = NoteHz(95.0f + variant);
  Samples s = Bell(0.12f, root, 0.05f);
  MixInto(s, Bell(0.45f, root * 1.335f, 0.13f), 0.9f, 0.07f);
  MixInto(s, Click(rng, 4000.0f, 0.002f), 0.4f);
  Echo(s, 0.09f, 0.25f, 0.25f);
  FadeOut(s, 0.05f);
  Normalize(s, 0.7f);
  return s;
}

Samples UpgradeClick(Rng& rng, int variant) {
  // A quick rising arpeggio: something got better.
  const float root = 72.0f + 2.0f * variant;
  constexpr float kSteps[] = {0, 4, 7, 12};
  Samples s = Silence(0.45f);
  for (int k = 0; k < 4; ++k) {
    Samples n = Blip(Wave::Square, 0.14f, NoteHz(root + kSteps[k]), NoteHz(root + kSteps[k]), 0.05f);
    LowPass(n, 3000.0f);
    MixInto(s, n, 0.6f + 0.1f * k, 0.06f * k);
  }
  MixInto(s, Click(rng, 3000.0f, 0.0015f), 0.3f);
  Normalize(s, 0.7f);
  return s;
}

Samples ArmyClick(Rng& rng, int variant) {
  // A field-drum flam: a grace stroke, then the main snare hit.
  auto stroke = [&](float gain) {
    Samples snare = WhiteNoise(0.25f, rng);
    BandPass(snare, rng.Range(2600.0f, 3400.0f), 0.7f);
    ApplyPercussive(snare, 0.001f, 0.05f);
    Samples head = Oscillator(Wave::Triangle, 0.25f, 200.0f + 15.0f * variant, 170.0f);
    ApplyPercussive(head, 0.001f, 0.035f);
    MixInto(snare, head, 0.9f);
    Gain(snare, gain);
    return snare;
  };
  Samples s = stroke(0.35f);
  MixInto(s, stroke(1.0f), 1.0f, 0.028f);
  FadeOut(s, 0.05f);
  Normalize(s, 0.75f);
  return s;
}

Samples ArmyUnitClick(Rng& rng, int variant) {
  // A wood block.
  const float hz = 1050.0f + 120.0f * variant;
  Samples s = Blip(Wave::Sine, 0.1f, hz, hz * 0.97f, 0.018f);
  MixInto(s, Blip(Wave::Sine, 0.1f, hz * 1.6f, hz * 1.6f, 0.008f), 0.4f);
  Samples knock = Click(rng, 800.0f, 0.003f);
  BandPass(knock, 1500.0f, 1.2f);
  MixInto(s, knock, 1.5f);
  Normalize(s, 0.7f);
  return s;
}

Samples RewardRecieved(Rng& rng, int variant) {
  // A cascade of coin chimes climbing a major chord, with a sparkle behind them.
  const float root = 84.0f + 2.0f * variant;
  constexpr float kSteps[] = {0, 4, 7, 12, 16};
  Samples s = Silence(1.2f);
  for (int k = 0; k < 5; ++k)
    MixInto(s, Bell(0.5f, NoteHz(root + kSteps[k]), 0.18f), 0.8f, 0.07f * k);
  Samples sparkle = WhiteNoise(0.6f, rng);
  HighPass(sparkle, 6000.0f);
  ApplyWander(sparkle, 0.0f, 1.0f, 40.0f, rng);
  ApplyAdsr(sparkle, {0.1f, 0.1f, 0.6f, 0.35f});
  MixInto(s, sparkle, 0.15f, 0.05f);
  Echo(s, 0.12f, 0.3f, 0.3f);
  FadeOut(s, 0.15f);
  Normalize(s, 0.75f);
  return s;
}

Samples LevelVictory(Rng& rng, int variant) {
  // Bugle-style fanfare on a major arpeggio: ta-ta-ta-taaa, ta-taaaa, over a held root.
  const float key = variant == 0 ? 60.0f : 58.0f;  // C or B-flat
  struct Note { float step, at, length; };
  constexpr Note kNotes[] = {{-5, 0.00f, 0.14f}, {0, 0.16f, 0.14f}, {4, 0.32f, 0.14f},
                             {7, 0.48f, 0.42f}, {4, 0.94f, 0.14f}, {7, 1.10f, 0.95f}};
  Samples s = Silence(2.6f);
  for (const Note& n : kNotes) {
    const float hz = NoteHz(key + n.step) * rng.Range(0.998f, 1.002f);
    MixInto(s, BrassNote(n.length, hz, 2600.0f, n.length > 0.5f ? 0.006f : 0.0f), 0.8f, n.at);
  }
  MixInto(s, BrassNote(0.95f, NoteHz(key - 12.0f), 1200.0f, 0.0f), 0.45f, 1.10f);
  Reverb(s, 0.6f, 0.5f, 0.6f);
  FadeOut(s, 0.3f);
  Normalize(s, 0.85f);
  return s;
}

Samples LevelDefeat(Rng& rng, int variant) {
  // A muted, falling lament: four notes stepping down by semitones, the last one wavering.
  const float start = variant == 0 ? 67.0f : 65.0f;
  Samples s = Silence(2.9f);
  for (int k = 0; k < 4; ++k) {
    const bool last = k == 3;
    const float length = last ? 1.1f : 0.42f;
    const float hz = NoteHz(start - k) * rng.Range(0.998f, 1.002f);
    MixInto(s, BrassNote(length, hz, 1100.0f, last ? 0.018f : 0.004f), 0.8f, 0.48f * k);
  }
  Reverb(s, 0.55f, 0.6f, 0.5f);
  FadeOut(s, 0.4f);
  Normalize(s, 0.8f);
  return s;
}

Samples SpawnUnitClick(Rng& rng, int variant) {
  // A low thump as the unit is sent, with a short rising tone on top.
  Samples s = Blip(Wave::Sine, 0.2f, 160.0f, 70.0f, 0.05f);
  Samples up = Blip(Wave::Square, 0.09f, 500.0f + 60.0f * variant, 950.0f + 60.0f * variant, 0.03f);
  LowPass(up, 2500.0f);
  MixInto(s, up, 0.35f, 0.015f);
  MixInto(s, Click(rng, 2000.0f, 0.002f), 0.3f);
  Normalize(s, 0.75f);
  return s;
}

Samples TrenchAttackClick(Rng& rng, int variant) {
  // An officer's pea whistle: over the top. The second variant blows short-long.
  const float hz = rng.Range(2750.0f, 3050.0f);
  auto blast = [&](float seconds) {
    Samples w = VibratoOscillator(Wave::Sine, seconds, hz, hz * 1.01f, rng.Range(26.0f, 32.0f), 0.045f);
    Samples breath = WhiteNoise(seconds, rng);
    BandPass(breath, hz, 3.0f);
    MixInto(w, breath, 0.35f);
    ApplyAdsr(w, {0.02f, 0.05f, 0.85f, 0.06f});
    return w;
  };
  Samples s = variant == 0 ? blast(0.5f) : blast(0.14f);
  if (variant != 0) MixInto(s, blast(0.42f), 1.0f, 0.2f);
  Normalize(s, 0.7f);
  return s;
}

Samples TrenchAttackUnitClick(Rng& rng, int variant) {
  Samples s = Blip(Wave::Square, 0.06f, 1600.0f + 120.0f * variant, 2000.0f + 120.0f * variant, 0.016f);
  LowPass(s, 5000.0f);
  MixInto(s, Click(rng, 3500.0f, 0.0015f), 0.4f);
  Normalize(s, 0.65f);
  return s;
}

Samples TrenchRetreatClick(Rng& rng, int variant) {
  // Two falling tones: pull back.
  const float hz = 1000.0f + 80.0f * variant;
  Samples s = Blip(Wave::Triangle, 0.07f, hz, hz, 0.02f);
  MixInto(s, Blip(Wave::Triangle, 0.09f, hz * 0.7f, hz * 0.68f, 0.025f), 1.0f, 0.075f);
  MixInto(s, Click(rng, 2500.0f, 0.0015f), 0.3f);
  Normalize(s, 0.65f);
  return s;
}

Samples TrenchToggleLockClick(Rng& rng, int variant) {
  // A metal latch: bolt drawn, bolt home.
  constexpr float kRatios[] = {1.0f, 1.59f, 2.32f};
  auto hit = [&](float hz) {
    Samples h = MetalHit(0.1f, hz, kRatios, 0.0003f, 0.012f);
    MixInto(h, Click(rng, 3000.0f, 0.002f), 0.8f);
    return h;
  };
  const float hz = 2200.0f + 200.0f * variant;
  Samples s = hit(hz);
  MixInto(s, hit(hz * 0.8f), 0.8f, 0.07f);
  Normalize(s, 0.7f);
  return s;
}

Samples TrenchToggleAttackMenuClick(Rng& rng, int variant) {
  // A short upward swish as the panel opens, ending on a soft pop.
  Samples s = WhiteNoise(0.12f, rng);
  SweptBandPass(s, 800.0f, 4000.0f + 500.0f * variant, 2.0f);
  ApplyAdsr(s, {0.05f, 0.02f, 0.8f, 0.05f});
  Normalize(s, 1.0f);
  MixInto(s, Blip(Wave::Sine, 0.05f, 700.0f, 650.0f, 0.012f), 0.5f, 0.085f);
  Normalize(s, 0.6f);
  return s;
}

Samples Error(Rng& rng, int variant) {
  // A flat double buzz.
  const float hz = variant == 0 ? 160.0f : 140.0f;
  auto buzz = [&] {
    Samples b = Oscillator(Wave::Square, 0.11f, hz, hz);
    MixInto(b, Oscillator(Wave::Saw, 0.11f, hz * 1.01f, hz * 1.01f), 0.5f);
    LowPass(b, 2500.0f);
    ApplyAdsr(b, {0.004f, 0.02f, 0.8f, 0.015f});
    return b;
  };
  Samples s = buzz();
  MixInto(s, buzz(), 1.0f, 0.16f);
  MixInto(s, Click(rng, 1500.0f, 0.002f), 0.2f);
  Normalize(s, 0.6f);
  return s;
}

Samples Morse(Rng& rng, int variant) {
  // Wireless telegraphy: dots and dashes on a steady tone with soft edges.
  constexpr std::string_view kMessages[] = {"-.-. --.-", "... - --- .--.", ".- - -.-"};
  const float hz = rng.Range(650.0f, 750.0f);
  const float dot = 0.06f;
  Samples s;
  float at = 0.02f;
  for (char c : kMessages[variant % 3]) {
    if (c == ' ') {
      at += dot * 2.0f;  // with the element gap: three dots between letters
      continue;
    }
    const float length = c == '.' ? dot : dot * 3.0f;
    Samples beep = Oscillator(Wave::Sine, length, hz, hz);
    MixInto(beep, Oscillator(Wave::Sine, length, hz * 2.0f, hz * 2.0f), 0.08f);
    FadeIn(beep, 0.004f);
    FadeOut(beep, 0.004f);
    MixInto(s, beep, 1.0f, at);
    at += length + dot;
  }
  Pad(s, 0.05f);
  Normalize(s, 0.6f);
  return s;
}

Samples PlaceItem(Rng& rng, int variant) {
  // Something set down on the ground: a dull plunk.
  Samples s = Blip(Wave::Sine, 0.25f, 230.0f + 20.0f * variant, 100.0f, 0.06f);
  Samples body = WhiteNoise(0.25f, rng);
  LowPass(body, 450.0f);
  ApplyPercussive(body, 0.001f, 0.03f);
  Normalize(body, 1.0f);
  MixInto(s, body, 0.6f);
  MixInto(s, Click(rng, 1500.0f, 0.002f), 0.3f);
  Normalize(s, 0.75f);
  return s;
}

Samples SelectItem(Rng& rng, int variant) {
  // Picked up: a light upward glide.
  const float hz = 700.0f + 80.0f * variant;
  Samples s = Blip(Wave::Sine, 0.12f, hz, hz * 2.0f, 0.03f);
  MixInto(s, Blip(Wave::Sine, 0.12f, hz * 2.0f, hz * 4.0f, 0.015f), 0.25f);
  MixInto(s, Click(rng, 3000.0f, 0.0015f), 0.3f);
  Normalize(s, 0.65f);
  return s;
}

}  // namespace kw::recipes
