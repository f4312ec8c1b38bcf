/*
 * Keeps the live runs chained through one static pointer and derives a repeatable random seed for
 * each battle from the run's seed, a running count and the battle's name.
 */
#include "core/game_run.h"

#include <utility>

#include "platform/core/engine.h"

namespace kw {

namespace {

uint64_t NameHash(std::string_view name) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (char c : name) {
    // The unsigned cast gives the same hash whether plain char is signed or not.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ull;
  }
  return h;
}

}  // namespace

GameRun* GameRun::s_current = nullptr;

GameRun::GameRun(uint64_t seed) : _previous(s_current), _seed(seed) { s_current = this; }

GameRun::~GameRun() {
  if (s_current == this) s_current = _previous;
}

GameRun* GameRun::Current() { return s_current; }

uint64_t GameRun::NextBattleSeed(std::string_view battleName) {
  // The count advances even when a preset seed is used, so the second battle draws with n = 1
  // either way.
  const uint64_t n = _battlesStarted++;
  if (_nextBattleSeed) return *std::exchange(_nextBattleSeed, std::nullopt);
  return MixSeed(MixSeed(_seed, n), NameHash(battleName));
}

uint64_t StartBattleRandom(std::string_view battleName) {
  GameRun* run = GameRun::Current();
  RandomStreams& streams = Engine::Current().System<RandomStreams>();
  const uint64_t seed = run ? run->NextBattleSeed(battleName) : MixSeed(streams.Seed(), NameHash(battleName));
  streams.Reseed(seed);
  return seed;
}

}  // namespace kw
