/*
 * Hashes the integer points around a position into repeatable values and blends between them along
 * an S-curve. Nothing is stored, so equal coordinates and seed give equal results. The fractal
 * form layers the 2D noise and divides by the summed weights to stay in range.
 */
#include "platform/render/value_noise.h"

#include <cmath>

namespace kw {
namespace {

uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// 24 bits fit a float exactly, so both 0 and 1 can be reached.
float Unit(uint32_t h) { return (h & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float ValueNoise1D(float t, uint32_t seed) {
  // Floor, because a plain cast rounds toward zero: t = -0.25 gives cell -1 and fraction 0.75.
  float f = std::floor(t);
  auto i = static_cast<int32_t>(f);
  // Lattice values in [-1, 1] except at 0, where the curve passes through zero so a shake starts still.
  auto at = [&](int32_t k) { return k == 0 ? 0.0f : Unit(Hash(k, 0x51ED, seed)) * 2 - 1; };
  float a = at(i), b = at(i + 1);
  return a + (b - a) * Smooth(t - f);
}

float ValueNoise2D(float x, float y, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  auto ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  float tx = Smooth(x - fx), ty = Smooth(y - fy);
  float v00 = Unit(Hash(ix, iy, seed)), v10 = Unit(Hash(ix + 1, iy, seed));
  float v01 = Unit(Hash(ix, iy + 1, seed)), v11 = Unit(Hash(ix + 1, iy + 1, seed));
  float top = v00 + (v10 - v00) * tx;
  float bottom = v01 + (v11 - v01) * tx;
  return top + (bottom - top) * ty;
}

float FractalNoise2D(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, weight = 1, total = 0, freq = 1;
  // At least one octave runs, so total is never 0; three give 1 + 0.5 + 0.25 = 1.75.
  for (int o = 0; o < (octaves < 1 ? 1 : octaves); ++o) {
    sum += ValueNoise2D(x * freq, y * freq, seed + static_cast<uint32_t>(o) * 1013u) * weight;
    total += weight;
    weight *= 0.5f;
    freq *= 2;
  }
  return sum / total;
}

}  // namespace kw
