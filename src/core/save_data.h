#pragma once
// The records of the save file. SaveManager names them as SaveManager::UnitSaveData and so on.
#include <string>
#include <vector>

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

}  // namespace kw
