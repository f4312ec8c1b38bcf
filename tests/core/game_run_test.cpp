#include <gtest/gtest.h>

#include "core/game_run.h"

namespace kw {
namespace {

// A run's battles draw their seeds in turn from the run's seed and their names: the same run
// draws the same seeds, a restart of a level a fresh one, another run other ones; a seed given
// for the next battle is taken once.
TEST(GameRun, BattleSeedsComeFromTheRunSeedInTurn) {
  auto seeds = [](uint64_t runSeed) {
    GameRun run(runSeed);
    return std::vector<uint64_t>{run.NextBattleSeed("Level/aldmark:1"), run.NextBattleSeed("Level/aldmark:1"),
                                 run.NextBattleSeed("Level/aldmark:2")};
  };
  const std::vector<uint64_t> a = seeds(9);
  EXPECT_EQ(seeds(9), a);
  EXPECT_NE(a[0], a[1]) << "a restart draws a fresh seed";
  EXPECT_NE(seeds(10)[0], a[0]);

  GameRun run(9);
  EXPECT_EQ(run.NextBattleSeed("Level/aldmark:1"), a[0]);
  {
    GameRun inner(1);
    EXPECT_EQ(GameRun::Current(), &inner);
    inner.SetNextBattleSeed(42);
    EXPECT_EQ(inner.NextBattleSeed("Skirmish"), 42u);
    EXPECT_NE(inner.NextBattleSeed("Skirmish"), 42u);
  }
  EXPECT_EQ(GameRun::Current(), &run);
}

}  // namespace
}  // namespace kw
