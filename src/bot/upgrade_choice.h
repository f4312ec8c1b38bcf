#pragma once
// What the planner spends the special currency on before a campaign battle: upgrade steps of the
// campaign's unlocked units (the bar it will fight with), bought through the game manager as the
// upgrade screen buys them, so they are paid for and saved like a player's.
//
// A step is worth what it adds to its unit's fighting worth (the square root of health times
// damage times accuracy, as the planner weighs units), counted more for the units that give the
// most worth for their battle price, the ones the planner buys most of; over its price. The best
// step the currency covers is bought, then the next best, until none is. Ties go to the cheaper
// step, then to the unit earlier on the bar, then health, damage, accuracy in that order. It reads
// nothing but the units and the currency: the same save gives the same purchases.
#include <string>
#include <vector>

#include "platform/event/event.h"

namespace kw {

class CampaignData;
class Engine;
class GameManager;
class UnitData;

enum class UpgradeStat { Health, Damage, Accuracy };

struct UpgradeStep {
  UnitData* unit = nullptr;
  UpgradeStat stat = UpgradeStat::Health;
  int price = 0;
  bool operator==(const UpgradeStep&) const = default;
};

// The steps that `currency` buys, in the order they are bought; changes nothing. Locked units are
// passed over.
std::vector<UpgradeStep> ChooseUpgrades(const std::vector<UnitData*>& units, int currency);

// Buys the choice for the campaign's unlocked units with the game manager's currency, one step at
// a time through GameManager::BuyUnitUpgrade; the steps bought.
std::vector<UpgradeStep> BuyPlannerUpgrades(GameManager& game, const CampaignData& campaign);

// Buys them whenever a campaign battle's scene opens, before its first frame (so before the
// planner's first order and before any of the player's men takes his stats).
class PlannerUpgrades {
 public:
  explicit PlannerUpgrades(Engine& engine);

 private:
  void _scenes_OnActiveSceneChanged(const std::string& scene);

  ScopedConnection _onActiveSceneChanged;
};

}  // namespace kw
