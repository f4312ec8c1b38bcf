/*
 * Turns the live battle into a plain snapshot for the bots and answers questions about it.
 * LookAtField sorts the trenches and passes each range target through See, which reduces it to
 * position, health, reach and strength. Strength is health times expected damage a second, built
 * from unit data and a table of fire rates by kind. The counting and summing helpers then work on
 * the snapshot alone, so it must be taken anew for each look.
 */
#include "bot/field_view.h"

#include <algorithm>
#include <cmath>

#include "battle/level_manager.h"
#include "battle/trench.h"
#include "combat/health.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "content/unit_data.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"
#include "platform/core/engine.h"
#include "units/unit_kinds.h"

namespace kw {

namespace {

// Rounds a second and how many a round reaches, by kind: what a player learns from watching them.
struct Fire {
  std::string_view kind;
  float rate, spread;
};
// Rate and spread multiply: a field gun crew counts as 0.3 * 3 = 0.9 hits a second, a flamethrower
// as 1.2 * 2 = 2.4. A kind not listed counts as 1.
constexpr Fire Fires[] = {
    {"rifleman", 0.35f, 1.0f}, {"machinegunner", 3.0f, 1.0f}, {"sentry", 2.5f, 1.0f},
    {"assault", 2.0f, 1.2f},   {"flamethrower", 1.2f, 2.0f},  {"field_gun_crew", 0.3f, 3.0f},
    {"tank", 2.5f, 1.0f},      {"assault_vehicle", 1.0f, 2.0f}, {"camel_rider", 0.9f, 1.0f},
};

// A fixed gun (a nest) out of a unit's reach: a machine-gunner's fire, dug in.
constexpr float EmplacementDamagePerSecond = 8.0f * 0.5f * 3.0f;

float FireRate(std::string_view kind, bool withSpread) {
  for (const Fire& f : Fires)
    if (f.kind == kind) return f.rate * (withSpread ? f.spread : 1.0f);
  return 1.0f;
}

UnitSeen See(const RangeTarget& target) {
  UnitSeen seen;
  const Vector3 p = target.transform().Position();
  seen.x = p.x, seen.y = p.y;
  const Health* health = target.Health();
  // Clamped at zero so that a dead unit cannot subtract from a summed strength.
  seen.health = health ? std::max(health->CurrentHealth, 0.0f) : 0.0f;
  const auto* unit = target.gameObject().GetComponentInParent<UnitController>();
  // A target with no unit data is taken for an emplacement: 100 health gives 100 * 12 = 1200 for
  // both strengths. Its kind stays empty and its reach 0.
  if (!unit || !unit->unitData) {
    seen.strength = seen.openStrength = seen.health * EmplacementDamagePerSecond;
    seen.inTrench = true;
    return seen;
  }
  const auto* soldier = dynamic_cast<const SoldierController*>(unit);
  seen.vehicle = !soldier;
  seen.kind = UnitKind(*unit->unitData);
  seen.reach = unit->unitData->RangeDistance();
  float dps = DamagePerSecond(*unit->unitData);
  // Taken before the trench multipliers below, so it shows what the unit is worth once it climbs
  // out.
  seen.openStrength = seen.health * dps;
  float hp = seen.health;
  if (soldier && soldier->IsInTrench) {
    seen.inTrench = true;
    if (const SoldierData* data = soldier->soldierData()) {
      // Cover raises both factors, so the gains multiply: 100 health and 2 damage a second with
      // multipliers of 2 and 1.5 give 200 * 3 = 600, against 200 in the open.
      hp *= data->HealthInTrenchMultiplier();
      dps *= data->AccuracyInTrenchMultiplier();
    }
  }
  seen.strength = hp * dps;
  return seen;
}

}  // namespace

std::string_view UnitKind(const UnitData& unit) {
  std::string_view country, kind;
  if (!SplitUnitTemplateName(unit.UnitPrefab(), country, kind)) return {};
  return kind;
}

// Accuracy is a percentage held to 5 to 100 and damage is at least 0.1, so the result stays above
// zero. A rifleman with damage 20 and accuracy 50 gives 20 * 0.5 * 0.35 = 3.5.
float DamagePerSecond(const UnitData& unit) {
  const float accuracy = std::clamp(unit.AccuracyDB().CurrentValue(), 5.0f, 100.0f) / 100.0f;
  return std::max(unit.DamageDB().CurrentValue(), 0.1f) * accuracy * FireRate(UnitKind(unit), true);
}

float FreshStrength(const UnitData& unit) { return std::max(unit.HealthDB().CurrentValue(), 1.0f) * DamagePerSecond(unit); }

int Garrison(const Trench& trench) { return static_cast<int>(trench.SoldiersInTrench.Count()); }

bool Held(const Trench& trench) { return trench.CurrentOwnership() == Trench::Ownership::PLAYER; }

float TrenchX(const Trench& trench) { return trench.transform().Position().x; }

FieldView LookAtField(LevelManager& level) {
  FieldView view;
  view.level = &level;
  view.money = level.CurrentMoney();
  view.trenches = FindObjectsOfType<Trench>();
  // Trench orders name a trench by its place in this list, so the sort is what gives the indices
  // their meaning.
  std::stable_sort(view.trenches.begin(), view.trenches.end(), [](Trench* a, Trench* b) { return TrenchX(*a) < TrenchX(*b); });
  if (const RangeManager* targets = RangeManager::Instance) {
    for (const RangeTarget* enemy : targets->Enemies()) view.enemies.push_back(See(*enemy));
    for (const RangeTarget* player : targets->Players()) {
      view.ours.push_back(See(*player));
      // Kept in step with ours: the same index is the same unit.
      view.playerXs.push_back(view.ours.back().x);
    }
  }
  return view;
}

// Measures along x only and includes the edge. Centred on an enemy, it counts that enemy too.
int EnemiesNear(const FieldView& view, float x, float distance) {
  return static_cast<int>(std::count_if(view.enemies.begin(), view.enemies.end(),
                                        [&](const UnitSeen& e) { return std::fabs(e.x - x) <= distance; }));
}

namespace {
// Both ends are included, and a range whose start lies beyond its end sums to 0.
float StrengthBetween(const std::vector<UnitSeen>& units, float fromX, float toX) {
  float sum = 0;
  for (const UnitSeen& u : units)
    if (u.x >= fromX && u.x <= toX) sum += u.strength;
  return sum;
}
}  // namespace

float EnemyStrengthBetween(const FieldView& view, float fromX, float toX) { return StrengthBetween(view.enemies, fromX, toX); }
float OurStrengthBetween(const FieldView& view, float fromX, float toX) { return StrengthBetween(view.ours, fromX, toX); }

}  // namespace kw
