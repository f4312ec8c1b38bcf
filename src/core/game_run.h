#pragma once
// What lives for one run of the game: the content catalogue, the object templates and scene
// builders made from it, and the run's seed. The app makes one in main; each test makes its own,
// so no template, scene or switch outlives the run that set it.
//
// Members die in reverse order: the registries first, while the content their builders point
// into is still there. Constructing a run makes it the current one until it is destroyed.
//
// Battles: each battle's streams are reseeded when it starts (StartBattleRandom) with a seed
// drawn from the run's seed, the number of battles begun before it and the battle's name, so a
// restart gets a fresh seed and a whole run still replays from --seed. --battle-seed gives the
// run's first battle its seed outright, so any battle replays from its report alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "content/content_catalog.h"
#include "platform/core/registries.h"
#include "platform/random/random.h"

namespace kw {

class GameRun {
 public:
  explicit GameRun(uint64_t seed = RandomStreams::DefaultSeed);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Null when none is alive.
  static GameRun* Current();

  ContentCatalog* Content() const { return _content.get(); }
  void SetContent(std::unique_ptr<ContentCatalog> content) { _content = std::move(content); }
  Registries& Registered() { return _registries; }

  // Levels open without their briefing text box (--skip-briefing).
  bool SkipBriefing() const { return _skipBriefing; }
  void SetSkipBriefing(bool skip) { _skipBriefing = skip; }

  uint64_t Seed() const { return _seed; }
  // The next battle to start takes this seed instead of drawing one; the ones after it draw.
  void SetNextBattleSeed(uint64_t seed) { _nextBattleSeed = seed; }
  // Draws the seed of the battle that starts now.
  uint64_t NextBattleSeed(std::string_view battleName);

 private:
  static GameRun* s_current;
  GameRun* _previous = nullptr;

  uint64_t _seed;
  std::optional<uint64_t> _nextBattleSeed;
  uint64_t _battlesStarted = 0;
  bool _skipBriefing = false;
  std::unique_ptr<ContentCatalog> _content;
  Registries _registries;
};

// Reseeds the current engine's random streams for a battle that starts now, from the current
// run (without one, from the streams' own seed and the name), and gives the seed.
uint64_t StartBattleRandom(std::string_view battleName);

}  // namespace kw
