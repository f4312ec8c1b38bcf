#pragma once
// Unit types: what a deployment costs, when the type unlocks, and the three upgradeable stats.
#include <string>
#include <vector>

#include "content/auto_resetting_asset.h"

namespace kw {

class ContentLoader;

class UnitData : public AutoResettingAsset {
 public:
  // Upgrade levels run 0 (not upgraded) to 5: six values, five purchasable steps.
  static constexpr int MaxUpgradeLevelIndex = 5;

  // Display only; the member names are the label texts.
  enum class SpeedTempEnum : int { Slow = 0, Medium = 1, Fast = 2 };

  class UpgradeDB {
   public:
    // Sized for every level from the start, so a record that was never authored still indexes
    // safely at the top level.
    UpgradeDB() : _values(MaxUpgradeLevelIndex + 1, 0.0f), _prices(MaxUpgradeLevelIndex, 0) {}
    UpgradeDB(std::vector<float> values, std::vector<int> prices)
        : _values(std::move(values)), _prices(std::move(prices)) {}

    int CurrentUpgradeIndex = 0;

    const std::vector<float>& Values() const { return _values; }
    const std::vector<int>& Prices() const { return _prices; }
    // The stat at the reached level.
    float CurrentValue() const { return _values[CurrentUpgradeIndex]; }

   private:
    std::vector<float> _values;
    std::vector<int> _prices;
  };

  UnitData() = default;

  const std::string& UnitPrefab() const { return _unitPrefab; }
  const std::string& Name() const { return _name; }
  const std::string& Description() const { return _description; }
  int LevelPrice() const { return _levelPrice; }
  const std::string& Icon() const { return _icon; }
  const std::string& Picture() const { return _picture; }
  int CompleteLevelToUnlock() const { return _completeLevelToUnlock; }
  UpgradeDB& HealthDB() { return _healthDB; }
  const UpgradeDB& HealthDB() const { return _healthDB; }
  UpgradeDB& DamageDB() { return _damageDB; }
  const UpgradeDB& DamageDB() const { return _damageDB; }
  UpgradeDB& AccuracyDB() { return _accuracyDB; }
  const UpgradeDB& AccuracyDB() const { return _accuracyDB; }
  float RangeDistance() const { return _rangeDistance; }
  float Speed() const { return _speed; }
  SpeedTempEnum SpeedDescription() const { return _speedDescription; }
  SpeedTempEnum FiringRateDescription() const { return _firingRateDescription; }

  bool Unlocked = false;

  // Unlocks when the owning campaign has at least CompleteLevelToUnlock levels completed.
  // Never locks again.
  bool ShouldUnlock(int levelsCompleted);
  // An upgrade level read from outside (the save file) that is not 0..5 counts as 0.
  static int ValidateUpgradeIndex(int upgradeIndex);
  // The reached level of each stat, as the save file holds them, each through the check above.
  void Populate(int healthUpgradeIndex, int damageUpgradeIndex, int accuracyUpgradeIndex);
  // The next step of this stat costs no more than the given special currency.
  static bool CanAffordUpgrade(const UpgradeDB& upgradeDB, int specialCurrencyAmount);
  // Unlocked, and some stat (health, damage, accuracy) can be raised with that currency.
  bool CanAffordUpgrade(int specialCurrencyAmount) const;

 private:
  friend class ContentLoader;

  std::string _unitPrefab;
  std::string _name;
  std::string _description;
  int _levelPrice = 0;
  std::string _icon;
  std::string _picture;
  int _completeLevelToUnlock = 0;
  UpgradeDB _healthDB;
  UpgradeDB _damageDB;
  UpgradeDB _accuracyDB;
  float _rangeDistance = 0;
  float _speed = 0;
  SpeedTempEnum _speedDescription = SpeedTempEnum::Medium;
  SpeedTempEnum _firingRateDescription = SpeedTempEnum::Medium;
};

// Infantry: the factors applied while the soldier sits in a trench.
class SoldierData : public UnitData {
 public:
  float HealthInTrenchMultiplier() const { return _healthInTrenchMultiplier; }
  float AccuracyInTrenchMultiplier() const { return _accuracyInTrenchMultiplier; }
  float RangeDistanceInTrenchMultiplier() const { return _rangeDistanceInTrenchMultiplier; }

 private:
  friend class ContentLoader;

  float _healthInTrenchMultiplier = 1;
  float _accuracyInTrenchMultiplier = 1;
  float _rangeDistanceInTrenchMultiplier = 1;
};

const char* ToString(UnitData::SpeedTempEnum value);

}  // namespace kw
