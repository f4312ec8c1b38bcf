/*
 * Holds the unlock rule and the upgrade checks of unit types. A stat's CurrentUpgradeIndex is both
 * its reached level and the position of the next step's price, so Populate passes saved levels
 * through ValidateUpgradeIndex before they are used as indices.
 */
#include "content/unit_data.h"

namespace kw {

bool UnitData::ShouldUnlock(int levelsCompleted) {
  bool reached = levelsCompleted >= _completeLevelToUnlock;
  // Only ever set here: a later call with a smaller count returns false but leaves Unlocked true.
  if (reached) Unlocked = true;
  return reached;
}

int UnitData::ValidateUpgradeIndex(int upgradeIndex) {
  return upgradeIndex >= 0 && upgradeIndex <= MaxUpgradeLevelIndex ? upgradeIndex : 0;
}

void UnitData::Populate(int healthUpgradeIndex, int damageUpgradeIndex, int accuracyUpgradeIndex) {
  _healthDB.CurrentUpgradeIndex = ValidateUpgradeIndex(healthUpgradeIndex);
  _damageDB.CurrentUpgradeIndex = ValidateUpgradeIndex(damageUpgradeIndex);
  _accuracyDB.CurrentUpgradeIndex = ValidateUpgradeIndex(accuracyUpgradeIndex);
}

bool UnitData::CanAffordUpgrade(const UpgradeDB& upgradeDB, int specialCurrencyAmount) {
  int i = upgradeDB.CurrentUpgradeIndex;
  // Never reads a price past the last step, so a maximal stat is simply not affordable.
  if (i < 0 || i >= MaxUpgradeLevelIndex) return false;
  // Prices()[i] pays for the step from level i to i + 1, so level 4 uses the fifth and last price.
  return specialCurrencyAmount >= upgradeDB.Prices()[i];
}

bool UnitData::CanAffordUpgrade(int specialCurrencyAmount) const {
  return Unlocked && (CanAffordUpgrade(_healthDB, specialCurrencyAmount) ||
                      CanAffordUpgrade(_damageDB, specialCurrencyAmount) ||
                      CanAffordUpgrade(_accuracyDB, specialCurrencyAmount));
}

const char* ToString(UnitData::SpeedTempEnum value) {
  switch (value) {
    case UnitData::SpeedTempEnum::Slow: return "Slow";
    case UnitData::SpeedTempEnum::Medium: return "Medium";
    case UnitData::SpeedTempEnum::Fast: return "Fast";
  }
  return "";
}

}  // namespace kw
