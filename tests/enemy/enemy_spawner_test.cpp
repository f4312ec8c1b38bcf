#include "enemy/enemy_spawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "battle/battle_fixture.h"
#include "content/campaign_data.h"
#include "content/chapter_data.h"
#include "combat/health.h"
#include "platform/core/engine.h"
#include "platform/time/time.h"
#include "units/unit_controller.h"

namespace kw::test {
namespace {

using Wave = EnemySpawner::Wave;

struct AmountCase {
  int authored;
  bool hardMode;
  float multiplier;
  bool hasUnit;
  int expected;
};

TEST(EnemySpawnerAmountTest, HardModeScalesInSinglePrecisionAndTruncatesNeverBelowZero) {
  UnitData unit;
  const AmountCase cases[] = {
      {3, true, 1.5f, true, 4},    // 4.5
      {1, true, 1.5f, true, 1},    // 1.5
      {1, true, 0.5f, true, 0},    // 0.5
      {10, true, 0.7f, true, 7},   // 7 in float, 6.99999988 in double
      {3, false, 1.5f, true, 3},   // normal mode ignores the factor
      {-2, false, 1, true, 0},     // a negative amount sends nobody
      {-2, true, 1.5f, true, 0},
      {5, false, 1, false, 0},     // an entry without a unit type
  };
  for (const AmountCase& c : cases) {
    const EnemySpawner::WaveUnit entry{c.hasUnit ? &unit : nullptr, c.authored};
    EXPECT_EQ(EnemySpawner::AmountToSpawn(entry, c.hardMode, c.multiplier), c.expected)
        << c.authored << (c.hardMode ? " hard x " : " normal x ") << c.multiplier;
  }
}

// A test field whose level sends the given waves; records when (game time since the spawner's
// first frame) and where each enemy unit appears.
struct EnemySpawnerTest : BattleFixture {
  struct Arrival {
    double time;
    UnitController* unit;
    Vector3 position;  // in the frame it came
  };
  std::vector<Arrival> arrivals;
  double startTime = 0;

  void Open(float timeBeforeFirstWave, std::vector<Wave> waves) {
    testLevel.TimeBeforeFirstWave = timeBeforeFirstWave;
    testLevel.Waves = std::move(waves);
    testLevel.EnemyLevel = 3;
    OpenTestField({});
    // The spawner started in the frame the field opened with.
    startTime = Time::Now();
  }
  void RecordFor(double seconds) {
    std::vector<UnitController*> seen;
    for (UnitController* u : FindObjectsOfType<UnitController>()) seen.push_back(u);
    const int frames = static_cast<int>(seconds / GameHarness::FrameTime);
    for (int i = 0; i < frames; ++i) {
      h.Step();
      for (UnitController* u : FindObjectsOfType<UnitController>()) {
        if (std::find(seen.begin(), seen.end(), u) != seen.end()) continue;
        seen.push_back(u);
        arrivals.push_back({Time::Now() - startTime, u, u->transform().Position()});
      }
    }
  }
  // Each arrival on the first frame at or after its time: never early, never a frame late.
  void ExpectTimes(const std::vector<double>& expected) {
    ASSERT_GE(arrivals.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_GE(arrivals[i].time, expected[i] - 1e-6) << "unit " << i;
      EXPECT_LT(arrivals[i].time, expected[i] + GameHarness::FrameTime + 1e-6) << "unit " << i;
    }
  }
  Wave Riflemen(int amount, float spawnRate, float timeBeforeNextWave) {
    return Wave{{{&RiflemanData(false), amount}}, spawnRate, timeBeforeNextWave};
  }
};

TEST_F(EnemySpawnerTest, WavesArriveOnTheirScheduleAndRepeatWithoutDrift) {
  // Intervals that are no whole number of frames: counted from each wake-up, the lateness of
  // every wait would add up over the cycles.
  Open(5, {Riflemen(3, 2.01f, 10.37f), Riflemen(1, 1, 6.23f)});
  RecordFor(80);
  std::vector<double> expected;
  for (double cycle = 5; cycle < 80; cycle += 2 * 2.01 + 10.37 + 6.23) {
    for (double t : {cycle, cycle + 2.01, cycle + 4.02, cycle + 4.02 + 10.37})
      if (t < 79.9) expected.push_back(t);
  }
  ExpectTimes(expected);
  EXPECT_EQ(arrivals.size(), expected.size()) << "nothing between the waves";

  // Enemies, just right of the terrain at a height inside the soldiers' band.
  const LevelManager& level = *LevelManager::Instance;
  for (const Arrival& a : arrivals) {
    EXPECT_FALSE(a.unit->IsPlayer);
    EXPECT_FLOAT_EQ(a.position.x, level.TerrainRightEdge() + EnemySpawner::SoldierOffsetX);
    EXPECT_GE(a.position.y, level.UnitSpawnPointMinY());
    EXPECT_LE(a.position.y, level.SoldierSpawnPointMaxY());
  }
  EXPECT_LT(level.UnitSpawnPointMinY(), level.SoldierSpawnPointMaxY());
  // At the level's enemy level.
  EXPECT_FLOAT_EQ(arrivals.back().unit->Health->MaxHealth, RiflemanData(false).HealthDB().Values()[3]);
}

TEST_F(EnemySpawnerTest, HardModeScalesAmountsAndTheTimeBetweenWavesOnly) {
  testLevel.IsHardMode = true;
  testLevel.HardModeSpawnAmountMultiplier = 1.5f;
  testLevel.HardModeTimeBetweenWavesMultiplier = 0.5f;
  // 2 x 1.5 = 3 units 2 s apart from 4 s, the next wave 10 x 0.5 = 5 s after the last.
  Open(4, {Riflemen(2, 2, 10)});
  RecordFor(20);
  ExpectTimes({4, 6, 8, 13, 15, 17});
}

TEST_F(EnemySpawnerTest, AWaveThatSendsNobodyOnlyWaitsItsTime) {
  // A negative amount adds nothing; the empty wave still waits before the next.
  Open(1, {Riflemen(-3, 2, 4), Riflemen(1, 2, 3)});
  RecordFor(15);
  ExpectTimes({5, 12});
  EXPECT_EQ(arrivals.size(), 2u);
}

// A wave with no interval comes one man a physics step, not all in one frame: a thousand men
// in one frame stall the battle.
TEST_F(EnemySpawnerTest, AWaveWithNoIntervalIsSpreadOverTheFollowingSteps) {
  Open(1, {Riflemen(40, 0, 100)});
  RecordFor(3);
  ASSERT_EQ(arrivals.size(), 40u);
  std::vector<double> expected;
  for (int i = 0; i < 40; ++i) expected.push_back(1 + i * Time::FixedDeltaTime());
  ExpectTimes(expected);
  size_t most = 0;
  for (const Arrival& a : arrivals)
    most = std::max<size_t>(most, std::count_if(arrivals.begin(), arrivals.end(),
                                                [&](const Arrival& b) { return b.time == a.time; }));
  EXPECT_LE(most, 1u) << "men in one frame";
}

TEST_F(EnemySpawnerTest, VehiclesComeWithTheSoldiersEachInItsBandAndDriveThroughTrenches) {
  UnitData& tank = *content->FindUnit("ostvald_tank");
  UnitData& rider = *content->FindUnit("sarkan_camel_rider");
  testLevel.TimeBeforeFirstWave = 1;
  testLevel.Waves = {Wave{{{&tank, 2}, {&rider, 1}, {&RiflemanData(false), 1}}, 1, 100}};
  testLevel.EnemyLevel = 3;
  OpenTestField({{17, Trench::Ownership::NONE}});
  startTime = Time::Now();
  RecordFor(6);
  ASSERT_EQ(arrivals.size(), 4u);
  const float right = LevelManager::Instance->TerrainRightEdge();
  int vehicles = 0;
  for (const Arrival& a : arrivals) {
    const bool soldier = dynamic_cast<SoldierController*>(a.unit) != nullptr;
    vehicles += soldier ? 0 : 1;
    EXPECT_FLOAT_EQ(a.position.x, right + (soldier ? EnemySpawner::SoldierOffsetX : EnemySpawner::VehicleOffsetX));
    const LevelManager& level = *LevelManager::Instance;
    EXPECT_GE(a.position.y, level.UnitSpawnPointMinY());
    EXPECT_LE(a.position.y, soldier ? level.SoldierSpawnPointMaxY() : level.VehicleSpawnPointMaxY());
    EXPECT_FALSE(a.unit->IsPlayer);
    EXPECT_EQ(a.unit->EnemyLevel(), 3);
  }
  EXPECT_EQ(vehicles, 3);
  // The rider goes on past the trench at 17, where the rifleman stays.
  UnitController* camel = nullptr;
  for (const Arrival& a : arrivals)
    if (a.unit->unitData == &rider) camel = a.unit;
  ASSERT_NE(camel, nullptr);
  h.RunFor(8);
  EXPECT_LT(camel->transform().Position().x, 15);
}

// Every unit every wave of every level sends comes onto the field: the waves run compressed
// (no time between units or waves) over one cycle, and each type is counted on the field.
TEST_F(EnemySpawnerTest, EveryWaveUnitOfEveryLevelSpawns) {
  int levels = 0;
  for (CampaignData* campaign : content->Campaigns())
    for (ChapterData* chapter : campaign->Chapters())
      for (CampaignLevelData* level : chapter->Levels()) {
        std::vector<Wave> waves = level->Waves;
        std::map<const UnitData*, int> expected;
        for (Wave& w : waves) {
          w.SpawnRate = 0;
          w.TimeBeforeNextWave = 0;
          for (const auto& entry : w.Units) expected[entry.Unit] += EnemySpawner::AmountToSpawn(entry, false, 1);
        }
        if (waves.empty()) continue;
        waves.back().TimeBeforeNextWave = 1000;  // one cycle only
        Open(0, waves);
        RecordFor(2 + 0.05 * std::accumulate(expected.begin(), expected.end(), 0,
                                             [](int n, const auto& e) { return n + e.second; }));
        // Counted on the field: the first may come in the frame the field opens.
        std::map<const UnitData*, int> arrived;
        for (const UnitController* u : FindObjectsOfType<UnitController>())
          if (!u->IsPlayer && !u->IsDead()) ++arrived[u->unitData];
        const std::string name = content->CampaignId(campaign) + ":" + std::to_string(campaign->GetLevelIndex(level) + 1);
        for (const auto& [unit, n] : expected) EXPECT_EQ(arrived[unit], n) << name << ": " << unit->UnitPrefab();
        ++levels;
      }
  EXPECT_GE(levels, 20);
}

}  // namespace
}  // namespace kw::test
