#pragma once
// Seeded random number streams. A stream is a value: copy it and both copies give the same
// numbers. Float ranges include both ends; int ranges include the lower end and exclude the upper.
//
// The engine keeps two streams (RandomStreams): game logic draws from Logic(), what is only seen
// or heard from Cosmetic(), so a prettier picture never shifts a hit roll. The game reseeds both
// when a battle starts; until then they run from a fixed seed.
#include <cstdint>
#include <random>

#include "platform/core/engine_system.h"

namespace kw {

class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);

  float Range(float minInclusive, float maxInclusive);
  int Range(int minInclusive, int maxExclusive);  // min when max <= min
  float Value();  // [0, 1], both ends included
  uint32_t NextU32() { return _engine(); }

 private:
  std::mt19937 _engine;
};

// SplitMix64's finaliser: spreads a seed and a salt over all 64 bits, so near seeds give
// unrelated streams.
uint64_t MixSeed(uint64_t seed, uint64_t salt);

class RandomStreams final : public EngineSystem {
 public:
  static constexpr uint64_t DefaultSeed = 12345;
  RandomStreams() { Reseed(DefaultSeed); }

  // Both streams start again from this seed.
  void Reseed(uint64_t seed);
  uint64_t Seed() const { return _seed; }
  RandomStream& Logic() { return _logic; }
  RandomStream& Cosmetic() { return _cosmetic; }

 private:
  uint64_t _seed = 0;
  RandomStream _logic, _cosmetic;
};

// The current engine's streams.
RandomStream& LogicRandom();
RandomStream& CosmeticRandom();

}  // namespace kw
