#pragma once
// Building blocks shared by several recipes: a gunshot, a blast, debris, tuned notes.
#include <span>

#include "platform/audio/synth.h"

namespace kw::recipes {

struct ShotStyle {
  float crackHz = 2000.0f;  // high-pass of the supersonic crack
  float crackTau = 0.004f;
  float bodyHz = 800.0f;    // centre of the muzzle blast's band
  float bodyTau = 0.03f;
  float thumpHz = 130.0f;   // start of the low thump, which falls by half
  float thumpTau = 0.045f;
  float thumpGain = 0.9f;
  float length = 0.3f;
};
// Dry shot, peak about 1; callers add the room.
synth::Samples Shot(synth::Rng& rng, const ShotStyle& style);

struct BlastStyle {
  float length = 1.5f;
  float tau = 0.2f;          // decay of the main noise
  float brightHz = 4000.0f;  // the low-pass closes from here...
  float darkHz = 150.0f;     // ...to here
  float thumpHz = 70.0f;
  float rumbleGain = 0.8f;
};
synth::Samples Blast(synth::Rng& rng, const BlastStyle& style);
// Small bright crackles scattered between `from` and `to` seconds, quieter as they go.
void AddDebris(synth::Samples& s, synth::Rng& rng, int count, float from, float to, float gain);
// One strike of metal: sine partials at hz times each ratio, the higher ones quieter and
// shorter (gain and decay divided by the ratio).
synth::Samples MetalHit(float seconds, float hz, std::span<const float> ratios, float attack, float tau);
// Inharmonic metal hits (panels landing).
void AddClanks(synth::Samples& s, synth::Rng& rng, int count, float from, float to);

float NoteHz(float midi);  // 69 = A4 = 440 Hz
// A short decaying tone with a sweep; `tau` is the decay time constant.
synth::Samples Blip(synth::Wave wave, float seconds, float fromHz, float toHz, float tau);
// A struck bell/coin: a few inharmonic partials decaying at different speeds.
synth::Samples Bell(float seconds, float hz, float tau);
// A brass-like note: two detuned saws, a touch of square, a warm low-pass and a swell.
synth::Samples BrassNote(float seconds, float hz, float brightHz, float vibrato);
// A tiny click that gives interface sounds their front edge.
synth::Samples Click(synth::Rng& rng, float hz, float tau);

}  // namespace kw::recipes
