/*
 * Draws all its numbers from one shared engine, so the same seed and the same order of calls
 * repeat the same sequence. Before InitState runs, the engine starts from a fixed seed.
 */
#include "platform/random/random.h"

#include <random>

namespace kw {

namespace {
std::mt19937& Engine() {
  static std::mt19937 engine(12345u);
  return engine;
}
}  // namespace

void Random::InitState(uint64_t seed) {
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
  Engine().seed(seq);
}

uint32_t Random::NextU32() { return Engine()(); }

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come up.
  return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Works in 64 bits because b - a can overflow an int. The shift scales the draw to [0, span):
  // for Range(2, 5), a draw of 0x80000000 gives 1, so 3.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

}  // namespace kw
