/*
 * Applies the unlock and upgrade rules of a unit type. Populate takes the three upgrade levels
 * from a save, and the affordability checks read them afterwards. The overloads given an amount do
 * the comparing; those without one pass on the currency held by the game manager.
 */
#include "content/unit_data.h"

#include "core/game_manager.h"
#include "core/save_data.h"

namespace kw {

bool UnitData::ShouldUnlock(int levelsCompleted) {
  bool reached = levelsCompleted >= _completeLevelToUnlock;
  if (reached) Unlocked = true;
  return reached;
}

int UnitData::ValidateUpgradeIndex(int upgradeIndex) {
  // Falls back to 0 rather than to the nearest bound: 5 stays 5, but 6 and -1 both become 0.
  // CurrentValue indexes with the result unchecked.
  return upgradeIndex >= 0 && upgradeIndex <= MaxUpgradeLevelIndex ? upgradeIndex : 0;
}

void UnitData::Populate(const UnitSaveData& unitSaveData) {
  _healthDB.CurrentUpgradeIndex = ValidateUpgradeIndex(unitSaveData.HealthUpgradeIndex);
  _damageDB.CurrentUpgradeIndex = ValidateUpgradeIndex(unitSaveData.DamageUpgradeIndex);
  _accuracyDB.CurrentUpgradeIndex = ValidateUpgradeIndex(unitSaveData.AccuracyUpgradeIndex);
}

bool UnitData::CanAffordUpgrade(const UpgradeDB& upgradeDB, int specialCurrencyAmount) {
  int i = upgradeDB.CurrentUpgradeIndex;
  // Never reads a price past the last step, so a maximal stat is simply not affordable.
  if (i < 0 || i >= MaxUpgradeLevelIndex) return false;
  // Price i pays for the step from level i to i + 1, so level 4 reads the last of the five prices.
  return specialCurrencyAmount >= upgradeDB.Prices()[i];
}

bool UnitData::CanAffordUpgrade(int specialCurrencyAmount) const {
  return Unlocked && (CanAffordUpgrade(_healthDB, specialCurrencyAmount) ||
                      CanAffordUpgrade(_damageDB, specialCurrencyAmount) ||
                      CanAffordUpgrade(_accuracyDB, specialCurrencyAmount));
}

namespace {
int HeldSpecialCurrency() { return GameManager::Instance ? GameManager::Instance->SpecialCurrencyAmount() : 0; }
}  // namespace

bool UnitData::CanAffordUpgrade(const UpgradeDB& upgradeDB) {
  // The instance is tested here as well, because a held amount of 0 would still afford a step
  // priced 0.
  return GameManager::Instance && CanAffordUpgrade(upgradeDB, HeldSpecialCurrency());
}

bool UnitData::CanAffordUpgrade() const { return GameManager::Instance && CanAffordUpgrade(HeldSpecialCurrency()); }

const char* ToString(UnitData::SpeedTempEnum value) {
  switch (value) {
    case UnitData::SpeedTempEnum::Slow: return "Slow";
    case UnitData::SpeedTempEnum::Medium: return "Medium";
    case UnitData::SpeedTempEnum::Fast: return "Fast";
  }
  return "";
}

}  // namespace kw
