/*
 * Walks the loaded game once and pulls out-of-range progress back to the nearest value the content
 * allows, writing into the campaign and unit objects themselves. The purse comes first, then each
 * campaign's completed levels, hard-mode wins and unit upgrades. Values already in range are left
 * untouched, so a second run changes nothing and returns 0.
 */
#include "menus/progress_guard.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "content/campaign_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"

namespace kw {

namespace {

// Returns 1 if it changed the index and 0 if not, so the caller can add the results up. An index
// of -1 becomes 0.
int ClampUpgrade(UnitData& unit, UnitData::UpgradeDB& db, const char* track) {
  int index = std::clamp(db.CurrentUpgradeIndex, 0, UnitData::MaxUpgradeLevelIndex);
  if (index == db.CurrentUpgradeIndex) return 0;
  spdlog::warn("{} of '{}' was at upgrade level {}; shown as {}", track, unit.Name(), db.CurrentUpgradeIndex, index);
  db.CurrentUpgradeIndex = index;
  return 1;
}

}  // namespace

int ClampProgressToContent(GameManager& game) {
  int changed = 0;
  if (game.SpecialCurrencyAmount() < 0) {
    spdlog::warn("the special currency was {}; shown as 0", game.SpecialCurrencyAmount());
    game.SetSpecialCurrencyAmount(0);
    ++changed;
  }
  for (CampaignData* campaign : game.Campaigns()) {
    const int total = campaign->TotalLevelsInCampaign();
    // With 10 levels, 12 completed becomes 10; a campaign without levels gets 0.
    int completed = std::clamp(campaign->LevelsCompleted, 0, total);
    if (completed != campaign->LevelsCompleted) {
      spdlog::warn("campaign '{}' had {} levels completed of {}; shown as {}", campaign->Name(),
                   campaign->LevelsCompleted, total, completed);
      campaign->LevelsCompleted = completed;
      ++changed;
    }
    auto& hard = campaign->HardModeLevelsCompleted;
    // Valid indices run from 0 to total - 1. remove_if moves the kept wins to the front, and the
    // tail is counted for the log before erase invalidates the iterators.
    auto outside = std::remove_if(hard.begin(), hard.end(), [total](int index) { return index < 0 || index >= total; });
    if (outside != hard.end()) {
      spdlog::warn("campaign '{}' listed {} hard-mode wins of levels it does not have; left out", campaign->Name(),
                   hard.end() - outside);
      hard.erase(outside, hard.end());
      // The whole list counts as one change, however many wins were dropped.
      ++changed;
    }
    for (UnitData* unit : campaign->Units()) {
      changed += ClampUpgrade(*unit, unit->HealthDB(), "health");
      changed += ClampUpgrade(*unit, unit->DamageDB(), "damage");
      changed += ClampUpgrade(*unit, unit->AccuracyDB(), "accuracy");
    }
  }
  return changed;
}

}  // namespace kw
