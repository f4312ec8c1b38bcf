#pragma once
// Everything one battle needs: weather, money, the enemy's waves and temperament, both sides' tools.
#include <vector>

#include "content/auto_resetting_asset.h"
#include "content/enemy_wave.h"

namespace kw {

class UnitData;
class SupportAttackData;

class LevelData : public AutoResettingAsset {
 public:
  enum class WEATHER : int {
    Cloudy = 0,
    Night = 1,
    Fog = 2,
    Rain = 3,
    Thunderstorm = 4,
    Snow = 5,
    Snowstorm = 6,
    Sandstorm = 7,
  };
  // "Aggresive" is the name the save file and the menus have always used.
  enum class AIDIFFICULTY : int { Defensive = 0, Balanced = 1, Aggresive = 2 };

  WEATHER Weather = WEATHER::Cloudy;
  int StartMoney = 0;
  int MoneyIncrease = 0;
  int PlayerAllyLevel = 0;
  AIDIFFICULTY AIDifficulty = AIDIFFICULTY::Balanced;
  int EnemyLevel = 0;
  float TimeBeforeFirstWave = 0;
  std::vector<EnemySpawnerWave> Waves;
  // Rebuilt from the campaign's unlocked types at every level start (the sandbox: its loadout).
  std::vector<UnitData*> PlayerUnits;
  std::vector<SupportAttackData*> PlayerSupportAttacks;
  bool EnemySupportAttacksEnabled = false;
  float DurationBetweenEnemySupportAttacks = 90;
  std::vector<SupportAttackData*> EnemySupportAttacks;
};

const char* ToString(LevelData::WEATHER value);
const char* ToString(LevelData::AIDIFFICULTY value);

}  // namespace kw
