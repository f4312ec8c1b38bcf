#pragma once
// Smooth value noise on an integer lattice: deterministic for a seed, cheap, no tables.
// Used for painted textures (dirt, sandbags, clouds) and for camera shake.
#include <cstdint>

namespace kw {

// In [-1, 1], smooth in t, 0 at integer t.
float ValueNoise1D(float t, uint32_t seed);
// In [0, 1], smooth in x and y.
float ValueNoise2D(float x, float y, uint32_t seed);
// Sum of octaves of ValueNoise2D, each twice the frequency and half the weight; in [0, 1].
float FractalNoise2D(float x, float y, uint32_t seed, int octaves);

}  // namespace kw
