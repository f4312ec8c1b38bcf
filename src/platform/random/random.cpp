/*
 * Turns Mersenne Twister draws into floats and ints, and splits one seed into separate logic and
 * cosmetic streams.
 */
#include "platform/random/random.h"

#include "platform/core/engine.h"

namespace kw {

void RandomStream::Seed(uint64_t seed) {
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  _engine.seed(seq);
}

float RandomStream::Value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come up.
  return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float a, float b) { return a + (b - a) * Value(); }

int RandomStream::Range(int a, int b) {
  // Returns before drawing, so an empty range does not advance the stream.
  if (b <= a) return a;
  // Widened first, since b - a can overflow int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Keeps the high 32 bits of draw times span: 0x80000000 with span 6 gives a + 3, and b never
  // comes up.
  return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

uint64_t MixSeed(uint64_t seed, uint64_t salt) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull * (salt + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void RandomStreams::Reseed(uint64_t seed) {
  _seed = seed;
  // Different salts keep the two streams from giving the same numbers.
  _logic.Seed(MixSeed(seed, 1));
  _cosmetic.Seed(MixSeed(seed, 2));
}

RandomStream& LogicRandom() { return Engine::Current().System<RandomStreams>().Logic(); }
RandomStream& CosmeticRandom() { return Engine::Current().System<RandomStreams>().Cosmetic(); }

}  // namespace kw
