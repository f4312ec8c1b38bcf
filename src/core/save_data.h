#pragma once
// The records of the save file. SaveManager names them as SaveManager::UnitSaveData and so on.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/sandbox_level_data.h"
#include "platform/storage/date_time.h"

namespace kw {

// Upgrade levels of one unit type.
struct UnitSaveData {
  std::string Name;
  int HealthUpgradeIndex = 0;
  int DamageUpgradeIndex = 0;
  int AccuracyUpgradeIndex = 0;
};

// Progress in one campaign.
struct CampaignSaveData {
  std::string Name;
  int LevelsCompleted = 0;
  std::vector<int> HardModeLevelsCompleted;
  std::vector<UnitSaveData> Units;
};

// A unit type by its campaign's position and its position in that campaign's units.
struct SandboxLevelSelectableSaveData {
  int CampaignIndex = 0;
  int IndexInCampaign = 0;
};

// One occupied sandbox save slot: a complete sandbox level.
struct SandboxLevelSaveData {
  // Absent (null in the file) for a record never given one.
  std::optional<std::string> Name;
  DateTime Date;
  int StartMoney = 0;
  int MoneyIncrease = 0;
  int AIDifficulty = 0;
  std::vector<SandboxLevelSelectableSaveData> EnemyUnits;
  std::vector<int> EnemyUnitsSpawnAmount = std::vector<int>(5, 0);
  std::vector<SandboxLevelSelectableSaveData> PlayerUnits;
  // Empty, not five zeros: a record whose file leaves the key out has chosen none.
  std::vector<int> PlayerSupportAttacks;
  int Weather = 0;
  int Terrain = 0;
  int MapSize = 0;
  std::vector<PlacedSandboxItem> PlacedSandboxItems;
};

// The daily free-reward advert counter.
struct FreeCoinsAdSaveData {
  int AmountWatched = 0;
  DateTime DateWatched;
};

// The root of the file.
struct SaveData {
  int SpecialCurrencyAmount = 0;
  std::map<int, SandboxLevelSaveData> SandboxLevels;
  std::vector<CampaignSaveData> Campaigns;
  FreeCoinsAdSaveData FreeCoinsAd;
};

}  // namespace kw
