#pragma once
// The game's seeded random source. Float ranges include both ends; int ranges include the lower
// end and exclude the upper one.
#include <cstdint>

namespace kw {

class Random {
 public:
  static void InitState(uint64_t seed);
  static float Range(float minInclusive, float maxInclusive);
  static int Range(int minInclusive, int maxExclusive);  // min when max <= min
  static float Value();  // [0, 1], both ends included
  static uint32_t NextU32();
};

}  // namespace kw
