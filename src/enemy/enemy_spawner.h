#pragma once
// Sends the enemy's waves onto the field, just right of the terrain, without end.
//
// The level manager the scene wires it to (FollowLevel) gives TimeBeforeFirstWave and the waves
// while the scene is built, before this starts; nothing calls in afterwards. From its first frame the spawner waits
// TimeBeforeFirstWave, then plays the waves in order and starts again with the first: a wave's
// units go one at a time in a random order, SpawnRate apart, and the next wave begins
// TimeBeforeNextWave after the wave's last unit (scaled in hard mode). An interval shorter than a
// physics step counts as one step, so a wave with none is spread over the following steps. Every time is counted from
// the spawner's start, so a unit lands on the first frame at or after its time and the frame
// length never makes the schedule drift.
// Every unit type of the content builds a unit (the start-up check refuses one that would not),
// soldiers in the soldiers' band and vehicles in the vehicles'.
#include <vector>

#include "content/enemy_wave.h"
#include "platform/core/component.h"
#include "platform/event/event.h"

namespace kw {

class GameObject;
class LevelManager;
class UnitData;

class EnemySpawner : public Component {
 public:
  using Wave = EnemySpawnerWave;
  using WaveUnit = EnemySpawnerWaveUnit;

  // Just right of the terrain's edge, by kind; the copy is made far off first.
  static constexpr float SoldierOffsetX = 0.5f;
  static constexpr float VehicleOffsetX = 1.25f;
  static constexpr float CopyOffsetX = 1000;

  float TimeBeforeFirstWave = 0;
  // The level's own waves (the same list, not a copy); none until set.
  const std::vector<Wave>& Waves() const { return _waves ? *_waves : NoWaves(); }
  void SetWaves(const std::vector<Wave>* waves) { _waves = waves; }
  // Takes the first-wave delay and the waves of the level this manager sets up.
  void FollowLevel(LevelManager& level);

  // How many of an entry a wave sends: the authored amount, in hard mode times the multiplier in
  // single precision truncated toward zero (10 x 0.7 gives 7); never below 0. 0 for an entry
  // without a unit type.
  static int AmountToSpawn(const WaveUnit& entry, bool hardMode, float hardModeMultiplier);

  // How hard mode scales the waves: the amounts sent and the time between waves.
  struct HardMode {
    bool on = false;
    float spawnAmountMultiplier = 1;
    float timeBetweenWavesMultiplier = 1;
  };
  // The level's: on in a campaign level played in hard mode, with that level's factors.
  static HardMode CurrentHardMode();

  float SpawnPointX() const { return _spawnPointX; }

 protected:
  void Start() override;

 private:
  static const std::vector<Wave>& NoWaves();
  Routine WaveHandler();
  ScopedConnection _onLevelSetUp;
  // The wave's units, each as often as it is sent.
  std::vector<const UnitData*> UnitsToSpawn(const Wave& wave) const;
  // Sends one unit drawn at random from the list and takes it off the list.
  void SendUnit(std::vector<const UnitData*>& unitsToSpawn);

  const std::vector<Wave>* _waves = nullptr;
  float _spawnPointX = 0;
};

}  // namespace kw
