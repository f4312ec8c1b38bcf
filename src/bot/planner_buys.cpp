#include <algorithm>
#include <array>

#include "battle/battle_command.h"
#include "battle/battle_commands.h"
#include "battle/level_manager.h"
#include "bot/planner.h"
#include "content/level_data.h"
#include "content/unit_data.h"

namespace kw {

namespace {

// What a unit is bought for. Riflemen fill the line; machine-gunners hold it; assault troops,
// flamethrowers and riders storm; field guns break held trenches, nests and vehicles; vehicles
// lead a storm and stop the enemy's.
enum Role { Line, Hold, Storm, Gun, Armour, RoleCount };

Role RoleOf(std::string_view kind, bool barHasGunners) {
  if (kind == "machinegunner") return Hold;
  // The light gun holds where there is no heavy one, else it goes with the storm.
  if (kind == "sentry") return barHasGunners ? Storm : Hold;
  if (kind == "assault" || kind == "flamethrower" || kind == "camel_rider") return Storm;
  if (kind == "field_gun_crew") return Gun;
  if (kind == "tank" || kind == "assault_vehicle") return Armour;
  return Line;
}

// The army's share of each role; against vehicles the guns and armour count for more.
std::array<float, RoleCount> Shares(bool enemyVehicles) {
  if (enemyVehicles) return {0.45f, 0.15f, 0.15f, 0.2f, 0.13f};
  return {0.5f, 0.5f, 0.0f, 0.12f, 0.08f};
}

float StrengthPerCost(const UnitData& unit) {
  return unit.LevelPrice() > 0 ? FreshStrength(unit) / static_cast<float>(unit.LevelPrice()) : 0.0f;
}

void Buy(FieldView& view, int slot) {
  BattleCommands::Issue(BattleCommand::Buy(slot));
  view.money -= view.level->LevelData->PlayerUnits[static_cast<size_t>(slot)]->LevelPrice();
}

}  // namespace

void PlannerBuys(FieldView& view, const FrontPlan& plan) {
  const auto& units = view.level->LevelData->PlayerUnits;
  if (units.empty()) return;
  const bool barHasGunners = std::any_of(units.begin(), units.end(), [](const UnitData* u) { return UnitKind(*u) == "machinegunner"; });
  const bool enemyVehicles = std::any_of(view.enemies.begin(), view.enemies.end(), [](const UnitSeen& e) { return e.vehicle; });

  // The best unit of each role on the bar, by strength for the money.
  std::array<int, RoleCount> bestOfRole;
  bestOfRole.fill(-1);
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    const UnitData& unit = *units[static_cast<size_t>(i)];
    if (unit.LevelPrice() <= 0) continue;
    int& best = bestOfRole[RoleOf(UnitKind(unit), barHasGunners)];
    if (best < 0 || StrengthPerCost(unit) > StrengthPerCost(*units[static_cast<size_t>(best)])) best = i;
  }
  std::array<int, RoleCount> have{};
  int total = 0;
  for (const UnitSeen& u : view.ours) {
    if (u.kind.empty()) continue;
    ++have[RoleOf(u.kind, barHasGunners)], ++total;
  }
  // The role furthest below its share, of those on the bar.
  const auto shares = Shares(enemyVehicles);
  float shareSum = 0;
  for (int r = 0; r < RoleCount; ++r)
    if (bestOfRole[r] >= 0) shareSum += shares[r];
  int wanted = -1;
  float deficit = 0;
  for (int r = 0; r < RoleCount; ++r) {
    if (bestOfRole[r] < 0) continue;
    const float d = shares[r] / shareSum * static_cast<float>(total + 1) - static_cast<float>(have[r]);
    if (wanted < 0 || d > deficit) wanted = r, deficit = d;
  }
  const int slot = bestOfRole[wanted];
  const int price = units[static_cast<size_t>(slot)]->LevelPrice();
  if (price <= view.money - plan.reserve) return Buy(view, slot);
  // Saving for it while nobody presses on the line; when pressed, the best hold the money buys.
  if (!plan.pressed) return;
  int fallback = -1;
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    const UnitData& unit = *units[static_cast<size_t>(i)];
    if (unit.LevelPrice() <= 0 || unit.LevelPrice() > view.money) continue;
    if (fallback < 0 || StrengthPerCost(unit) > StrengthPerCost(*units[static_cast<size_t>(fallback)])) fallback = i;
  }
  if (fallback >= 0) Buy(view, fallback);
}

}  // namespace kw
