/*
 * Picks upgrade steps greedily and buys them when a campaign battle's scene becomes active. The
 * scene handler checks that the selected level belongs to the selected campaign; the choice is
 * then worked out on a copy of the units' levels and carried out through the game manager. Steps
 * must be bought in the order chosen, since a later step on a record starts from the level the
 * earlier one reached.
 */
#include "bot/upgrade_choice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/chapter_data.h"
#include "content/unit_data.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"

namespace kw {

namespace {

// The order matches the level triples in ChooseUpgrades, where one index serves both, and it
// settles the last ties.
constexpr std::array<UpgradeStat, 3> Stats = {UpgradeStat::Health, UpgradeStat::Damage, UpgradeStat::Accuracy};

// One of the unit's three records; const or not as the unit is.
template <class Unit>
auto& Track(Unit& unit, UpgradeStat stat) {
  switch (stat) {
    case UpgradeStat::Health: return unit.HealthDB();
    case UpgradeStat::Damage: return unit.DamageDB();
    case UpgradeStat::Accuracy: break;
  }
  return unit.AccuracyDB();
}

// Fighting worth for the battle money, at the authored base levels so that buying does not move it.
double WorthPerPrice(const UnitData& unit) {
  // Negative stats count as zero, so the root is always defined. Stats of 100, 4 and 1 give 20,
  // which at a price of 50 is 0.4.
  const double worth = std::sqrt(std::max(0.0f, unit.HealthDB().Values()[0]) *
                                 std::max(0.0f, unit.DamageDB().Values()[0]) *
                                 std::max(0.0f, unit.AccuracyDB().Values()[0]));
  return worth / std::max(unit.LevelPrice(), 1);
}

// How much the unit's worth grows by raising the stat from `level` to the next.
double Gain(const UnitData::UpgradeDB& db, int level) {
  // Reads one entry past `level`, so the caller must keep it below the last index.
  const double from = db.Values()[static_cast<size_t>(level)];
  const double to = db.Values()[static_cast<size_t>(level) + 1];
  // The chooser skips a gain of zero, so a step that raises nothing also bars the steps after it
  // on that record.
  if (to <= from) return 0;
  if (from <= 0) return 1;
  // Only one of the three factors changes, so the worth grows by the root of its ratio: 100 to 121
  // gives 0.1.
  return std::sqrt(to / from) - 1;
}

}  // namespace

std::vector<UpgradeStep> ChooseUpgrades(const std::vector<UnitData*>& units, int currency) {
  double bestWorth = 0;
  for (const UnitData* unit : units)
    if (unit->Unlocked) bestWorth = std::max(bestWorth, WorthPerPrice(*unit));
  // The levels as they would stand after the steps chosen so far.
  std::vector<std::array<int, 3>> levels;
  // Locked units get a row too, so that one index fits both lists.
  for (const UnitData* unit : units)
    levels.push_back({unit->HealthDB().CurrentUpgradeIndex, unit->DamageDB().CurrentUpgradeIndex,
                      unit->AccuracyDB().CurrentUpgradeIndex});
  std::vector<UpgradeStep> chosen;
  for (;;) {
    int bestUnit = -1, bestStat = 0, bestPrice = 0;
    double bestScore = 0;
    for (size_t u = 0; u < units.size(); ++u) {
      const UnitData& unit = *units[u];
      if (!unit.Unlocked) continue;
      const double weight = bestWorth > 0 ? WorthPerPrice(unit) / bestWorth : 1;
      for (int s = 0; s < 3; ++s) {
        const int level = levels[u][static_cast<size_t>(s)];
        if (level < 0 || level >= UnitData::MaxUpgradeLevelIndex) continue;
        const UnitData::UpgradeDB& db = Track(unit, Stats[static_cast<size_t>(s)]);
        const int price = db.Prices()[static_cast<size_t>(level)];
        const double gain = Gain(db, level);
        if (price > currency || gain <= 0) continue;
        const double score = gain * weight / std::max(price, 1);
        // Equal score and price keep the earlier find, hence the strict comparisons.
        const bool better = bestUnit < 0 || score > bestScore || (score == bestScore && price < bestPrice);
        if (better) bestUnit = static_cast<int>(u), bestStat = s, bestPrice = price, bestScore = score;
      }
    }
    // Each round raises one capped level, so the loop ends even if steps are free.
    if (bestUnit < 0) return chosen;
    chosen.push_back({units[static_cast<size_t>(bestUnit)], Stats[static_cast<size_t>(bestStat)], bestPrice});
    ++levels[static_cast<size_t>(bestUnit)][static_cast<size_t>(bestStat)];
    currency -= bestPrice;
  }
}

std::vector<UpgradeStep> BuyPlannerUpgrades(GameManager& game, const CampaignData& campaign) {
  std::vector<UpgradeStep> bought;
  for (const UpgradeStep& step : ChooseUpgrades(campaign.Units(), game.SpecialCurrencyAmount())) {
    // After a refusal the rest is dropped, as it was chosen assuming this step went through.
    if (!game.BuyUnitUpgrade(*step.unit, Track(*step.unit, step.stat))) break;
    bought.push_back(step);
  }
  return bought;
}

PlannerUpgrades::PlannerUpgrades(Engine& engine) {
  _onActiveSceneChanged = engine.Scenes().OnActiveSceneChanged.Subscribe(
      [this](const std::string&, const std::string& scene) { _scenes_OnActiveSceneChanged(scene); });
}

void PlannerUpgrades::_scenes_OnActiveSceneChanged(const std::string& scene) {
  GameManager* game = GameManager::Instance;
  if (scene != GameManager::LevelSceneName || !game || !game->SelectedCampaign) return;
  // A sandbox battle's units have no upgrades; the campaign chosen in the menus before it stays selected.
  bool campaignLevel = false;
  for (const ChapterData* chapter : game->SelectedCampaign->Chapters())
    for (const CampaignLevelData* level : chapter->Levels()) campaignLevel |= level == game->SelectedLevel;
  if (campaignLevel) BuyPlannerUpgrades(*game, *game->SelectedCampaign);
}

}  // namespace kw
