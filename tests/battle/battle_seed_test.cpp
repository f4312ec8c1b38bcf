// Each battle's random streams: seeded when it starts, named in the report, kept apart so that
// what is only seen never moves the fight.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_fixture.h"
#include "battle/battle_report.h"
#include "platform/audio/audio_system.h"
#include "platform/core/scene_manager.h"
#include "platform/particles/particle_system.h"
#include "platform/random/random.h"
#include "scenes/skirmish_scene.h"

namespace kw::test {
namespace {

struct BattleRecord {
  uint64_t seed = 0;
  std::string digest;
};

// One run of the game with its battles, set up at once; runs follow one another, never overlap.
class Battles : public BattleFixture {
 public:
  explicit Battles(uint64_t runSeed) : BattleFixture(runSeed) { SetUp(); }
  void TestBody() override {}
  using BattleFixture::OpenLevel;
  using BattleFixture::run;
  using BattleFixture::h;

  BattleRecord Record(int frames, int extraCosmeticDraws = 0) {
    for (int i = 0; i < frames; ++i) {
      // Between frames, a varying count, so every later cosmetic pick shifts.
      for (int k = 0; k < (i * extraCosmeticDraws) % 7; ++k) CosmeticRandom().NextU32();
      h.Step();
    }
    const auto report = RunReport(h.engine());
    return {report["seed"].get<uint64_t>(), report["digest"].get<std::string>()};
  }

  void OpenSkirmish(const std::string& scene) {
    h.LoadScene(scene);
    h.Step();
  }

  void Restart() {
    bool loaded = false;
    ScopedConnection onLoad = SceneManager::OnActiveSceneChanged().Subscribe([&](std::string, std::string) { loaded = true; });
    LevelManager::Instance->RestartLevel();
    ASSERT_TRUE(h.RunUntil([&] { return loaded && LevelManager::Instance; }, 2));
  }
};

constexpr int Frames = 40 * 60;

// A level and its restart in one run: the restart draws a seed of its own, and each battle,
// started alone from the seed its report names, is the same battle again.
TEST(BattleSeed, EachBattleOfARunReplaysFromTheSeedInItsReport) {
  BattleRecord first, restart;
  {
    Battles run(1);
    run.OpenLevel("aldmark:2");
    first = run.Record(Frames + 1);  // the restart then falls between fixed steps
    run.Restart();
    restart = run.Record(Frames);
  }
  EXPECT_NE(first.seed, restart.seed);
  EXPECT_NE(first.digest, restart.digest);

  for (const BattleRecord& battle : {first, restart}) {
    Battles alone(99);  // another run seed: the battle seed alone decides
    alone.run.SetNextBattleSeed(battle.seed);
    alone.OpenLevel("aldmark:2");
    const BattleRecord again = alone.Record(battle.seed == first.seed ? Frames + 1 : Frames);
    EXPECT_EQ(again.seed, battle.seed);
    EXPECT_EQ(again.digest, battle.digest) << "battle seed " << battle.seed;
  }
}

// Bullet traces, craters, starting phases of walks and weather all draw from the cosmetic
// stream; drawing more of it leaves every hit, step and death where it was.
TEST(BattleSeed, ExtraCosmeticDrawsLeaveTheBattleAsItWas) {
  Battles run(1);
  run.run.SetNextBattleSeed(5);
  run.OpenSkirmish(MixedSkirmishSceneName);
  const BattleRecord plain = run.Record(Frames);
  ASSERT_GT(LevelManager::Instance->PlayerUnitsLost + LevelManager::Instance->EnemyUnitsKilled, 0)
      << "the battle was fought";

  run.run.SetNextBattleSeed(5);
  run.OpenSkirmish(MixedSkirmishSceneName);
  EXPECT_EQ(run.Record(Frames, 3).digest, plain.digest);

  // The logic stream is the battle: one extra draw from it, and the battle differs.
  run.run.SetNextBattleSeed(5);
  run.OpenSkirmish(MixedSkirmishSceneName);
  LogicRandom().NextU32();
  EXPECT_NE(run.Record(Frames).digest, plain.digest);
}

// Headless, the rain falls unseen and nothing sounds, and the battle is the same.
TEST(BattleSeed, AHeadlessRunPlaysTheSameBattleUnseenAndUnheard) {
  std::string digest[2];
  for (bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "seen and heard");
    Battles run(9);
    run.h.engine().SetHeadless(headless);
    run.OpenLevel("aldmark:3");  // in the rain
    digest[headless] = run.Record(30 * 60).digest;
    size_t particles = 0;
    for (const ParticleSystem* p : FindObjectsOfType<ParticleSystem>()) particles += p->ParticleCount();
    const size_t voices = run.h.engine().System<AudioSystem>().VoiceCount();
    if (headless) {
      EXPECT_EQ(particles, 0u);
      EXPECT_EQ(voices, 0u);
    } else {
      EXPECT_GT(particles, 0u);
      EXPECT_GT(voices, 0u);
    }
  }
  EXPECT_EQ(digest[true], digest[false]);
}

// Pinned battles: any change to how a battle plays moves these numbers. A commit that changes
// one on purpose writes the new number here and says in its message why the battle changed.
TEST(PinnedBattle, AFixedSeedGivesTheWrittenDigest) {
  const struct {
    const char* battle;  // a level to open, or a skirmish scene
    uint64_t runSeed;
    const char* digest;
  } cases[] = {
      {"aldmark:3", 9, "f3e28f6177ea53d8"},
      {"Skirmish.mixed", 7, "24a86e9132cdf506"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.battle);
    Battles run(c.runSeed);
    if (std::string(c.battle).starts_with("Skirmish")) run.OpenSkirmish(c.battle);
    else run.OpenLevel(c.battle);
    EXPECT_EQ(run.Record(60 * 60).digest, c.digest);
  }
}

}  // namespace
}  // namespace kw::test
