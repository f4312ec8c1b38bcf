#include "enemy/enemy_spawner.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "battle/level_manager.h"
#include "content/campaign_level_data.h"
#include "content/unit_data.h"
#include "platform/core/game_object.h"
#include "platform/core/object_templates.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"

namespace kw {

EnemySpawner::HardMode EnemySpawner::CurrentHardMode() {
  const LevelManager* level = LevelManager::Instance;
  if (!level || !level->IsHardMode()) return {};
  const CampaignLevelData& data = *level->CampaignLevelData();
  return {true, data.HardModeSpawnAmountMultiplier, data.HardModeTimeBetweenWavesMultiplier};
}

const std::vector<EnemySpawner::Wave>& EnemySpawner::NoWaves() {
  static const std::vector<Wave> none;
  return none;
}

int EnemySpawner::AmountToSpawn(const WaveUnit& entry, bool hardMode, float hardModeMultiplier) {
  if (!entry.Unit) return 0;
  int n = entry.AmountToSpawn;
  // A float product, as the money is: in double 10 x 0.7f would truncate to 6.
  if (hardMode) n = static_cast<int>(hardModeMultiplier * static_cast<float>(n));
  return std::max(n, 0);
}

void EnemySpawner::FollowLevel(LevelManager& level) {
  _onLevelSetUp = level.OnLevelSetUp.Subscribe([this](const LevelData& data) {
    TimeBeforeFirstWave = data.TimeBeforeFirstWave;
    SetWaves(&data.Waves);
  });
}

void EnemySpawner::Start() {
  if (LevelManager::Instance) _spawnPointX = LevelManager::Instance->TerrainRightEdge();
  StartRoutine(WaveHandler());
}

std::vector<const UnitData*> EnemySpawner::UnitsToSpawn(const Wave& wave) const {
  const HardMode hard = CurrentHardMode();
  std::vector<const UnitData*> units;
  for (const WaveUnit& entry : wave.Units) {
    const int n = AmountToSpawn(entry, hard.on, hard.spawnAmountMultiplier);
    units.insert(units.end(), static_cast<size_t>(n), entry.Unit);
  }
  return units;
}

Routine EnemySpawner::WaveHandler() {
  // Each wait runs to a time on one clock from the start, not from whenever the last wait ended.
  double due = Time::Now() + TimeBeforeFirstWave;
  // The spawn bands are known from the end of the first frame; a first wave due at once comes
  // then, still in its frame.
  co_await EndOfFrame();
  co_await WaitUntilGameTime(due);
  // Read once: the level's list does not change during the battle.
  const std::vector<Wave>& waves = Waves();
  if (waves.empty()) co_return;

  double cycleStart = due;
  for (size_t i = 0;; i = (i + 1) % waves.size()) {
    if (i == 0) cycleStart = due;
    const Wave& wave = waves[i];
    std::vector<const UnitData*> unitsToSpawn = UnitsToSpawn(wave);
    const int firstManIndex = static_cast<int>(unitsToSpawn.size()) - 1;
    // A wave with no interval would come whole in one frame: its men come a physics step apart.
    const double interval = std::max(wave.SpawnRate, Time::FixedDeltaTime());
    for (int j = firstManIndex; j >= 0; --j) {
      if (j != firstManIndex) {
        due += interval;
        co_await WaitUntilGameTime(due);
      }
      SendUnit(unitsToSpawn);
    }
    const HardMode hard = CurrentHardMode();
    due += hard.on ? wave.TimeBeforeNextWave * hard.timeBetweenWavesMultiplier : wave.TimeBeforeNextWave;
    co_await WaitUntilGameTime(due);
    // Waves without any time between them would repeat within one frame for ever.
    if (i + 1 == waves.size() && due <= cycleStart) co_await NextFrame();
  }
}

void EnemySpawner::SendUnit(std::vector<const UnitData*>& unitsToSpawn) {
  const int index = LogicRandom().Range(0, static_cast<int>(unitsToSpawn.size()));
  const UnitData& unit = *unitsToSpawn[static_cast<size_t>(index)];
  unitsToSpawn.erase(unitsToSpawn.begin() + index);

  GameObject& copy = Instantiate(unit.UnitPrefab(), {_spawnPointX + CopyOffsetX, 0, 0});
  auto* controller = copy.GetComponent<UnitController>();
  if (!controller) {
    // Only a template registered outside the content check gets here.
    spdlog::error("enemy wave: \"{}\" builds no unit", unit.UnitPrefab());
    Destroy(copy);
    return;
  }
  const bool soldier = dynamic_cast<SoldierController*>(controller) != nullptr;
  const float y = LevelManager::Instance ? LevelManager::Instance->RandomSpawnY(soldier) : 0;
  copy.transform().SetPosition({_spawnPointX + (soldier ? SoldierOffsetX : VehicleOffsetX), y, 0});
  controller->IsPlayer = false;
  if (LevelManager::Instance) controller->SetEnemyLevel(LevelManager::Instance->EnemyLevel());
}

}  // namespace kw
