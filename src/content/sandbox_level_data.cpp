/*
 * Blanks the sandbox's level record for reuse, and gives its terrains and map sizes their names.
 */
#include "content/sandbox_level_data.h"

namespace kw {

// Inherited fields not named here, such as EnemyLevel and TimeBeforeFirstWave, keep their values.
void SandboxLevelData::ResetToDefault() {
  static constexpr int DefaultSpawnAmounts[EnemyLoadoutSlots] = {20, 15, 10, 5, 1};
  Name.reset();
  AIDifficulty = AIDIFFICULTY::Balanced;
  StartMoney = 500;
  MoneyIncrease = 5;
  // The slots are overwritten in place, never added or removed, so the wave keeps its size and its
  // timing.
  auto& slots = Waves[0].Units;
  for (int i = 0; i < EnemyLoadoutSlots; ++i) {
    slots[i].Unit = nullptr;
    // Slot 0 starts at 20 and slot 4 at 1; the amounts are set although no unit is chosen yet.
    slots[i].AmountToSpawn = DefaultSpawnAmounts[i];
  }
  PlayerUnits.clear();
  PlayerSupportAttacks.clear();
  PlacedSandboxItems.clear();
  Weather = WEATHER::Cloudy;
}

const char* ToString(SandboxLevelData::TERRAIN value) {
  switch (value) {
    case SandboxLevelData::TERRAIN::Mud: return "Mud";
    case SandboxLevelData::TERRAIN::Grass: return "Grass";
    case SandboxLevelData::TERRAIN::Snow: return "Snow";
    case SandboxLevelData::TERRAIN::Sand: return "Sand";
    case SandboxLevelData::TERRAIN::Swamp: return "Swamp";
    case SandboxLevelData::TERRAIN::Beach: return "Beach";
  }
  return "";
}

const char* ToString(SandboxLevelData::MAP_SIZE value) {
  switch (value) {
    case SandboxLevelData::MAP_SIZE::Small: return "Small";
    case SandboxLevelData::MAP_SIZE::Medium: return "Medium";
    case SandboxLevelData::MAP_SIZE::Large: return "Large";
    case SandboxLevelData::MAP_SIZE::XL: return "XL";
  }
  return "";
}

}  // namespace kw
