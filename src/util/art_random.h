#pragma once
// A fixed little number stream for painting: the same picture every run, and no draw from the
// game's seeded source, whose sequence belongs to the battle.
#include <cstdint>

namespace kw {

class ArtRandom {
 public:
  explicit ArtRandom(uint32_t seed) : _state(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t NextU32() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state;
  }
  // [0, 1)
  float Value() { return (NextU32() >> 8) * (1.0f / 16777216.0f); }
  float Range(float a, float b) { return a + (b - a) * Value(); }

 private:
  uint32_t _state;
};

}  // namespace kw
