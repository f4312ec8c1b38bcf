#pragma once
// The enemy's waves as data. Levels store them and the wave spawner plays them; the spawner
// component reaches them as EnemySpawner::Wave and EnemySpawner::WaveUnit through aliases in its
// own class, so this header stays free of engine types.
#include <vector>

namespace kw {

class UnitData;

// The most units a side is built to field at once: the largest unit capacity of the player's
// side. A wave that could send more would bury the battle.
inline constexpr int MaxUnitsOfASide = 1500;

struct EnemySpawnerWaveUnit {
  // May be empty: such an entry is skipped everywhere (the sandbox's unused loadout slots).
  UnitData* Unit = nullptr;
  int AmountToSpawn = 0;
};

struct EnemySpawnerWave {
  std::vector<EnemySpawnerWaveUnit> Units;
  // Pause between two consecutive units of the wave, in seconds (an interval, not a rate).
  float SpawnRate = 0;
  float TimeBeforeNextWave = 0;
};

}  // namespace kw
