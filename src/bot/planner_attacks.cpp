#include <algorithm>
#include <cmath>

#include "battle/battle_command.h"
#include "battle/battle_commands.h"
#include "battle/level_manager.h"
#include "battle/trench.h"
#include "bot/planner.h"
#include "content/level_data.h"
#include "content/support_attack_data.h"

namespace kw {

namespace {

using Kind = BattleCommand::Kind;

// World units. Enemies this close to a trench threaten it; this close together they are a group.
constexpr float ThreatDistance = 6.0f;
constexpr float GroupRadius = 1.5f;
// A trench's men stand about its centre line within this.
constexpr float TrenchBand = 1.5f;
// Men a trench behind the front keeps before the newcomers walk on.
constexpr int RearGarrison = 2;
// A storm goes with this many men at least, and with this much more strength than the defence
// it meets in the open and in the trench ahead (men walking at a held trench fall fast); after a
// support attack has landed on that trench, somewhat less.
constexpr int StormGarrison = 3;
constexpr float StormOdds = 4.0f;
constexpr float SupportedOdds = 2.0f;
// The men climb out this long after the support attack is called, as its shells land.
constexpr int SupportLeadFrames = 45;
// A prepared storm that has not gone by then is forgotten.
constexpr int SupportForgetFrames = 600;

void Order(Kind kind, int trench, int slot = 0) { BattleCommands::Issue(BattleCommand::Trench(kind, trench, slot)); }

// The dearest (so the heaviest) support attack the money covers, its slot; -1 when none.
int AffordableSupport(const FieldView& view) {
  const auto& attacks = view.level->LevelData->PlayerSupportAttacks;
  int best = -1;
  for (int slot = 0; slot < static_cast<int>(attacks.size()); ++slot) {
    const int price = attacks[static_cast<size_t>(slot)]->LevelPrice();
    if (price <= view.money && (best < 0 || price > attacks[static_cast<size_t>(best)]->LevelPrice())) best = slot;
  }
  return best;
}

int CheapestSupportPrice(const FieldView& view) {
  int cheapest = 0;
  for (const SupportAttackData* attack : view.level->LevelData->PlayerSupportAttacks)
    if (cheapest == 0 || attack->LevelPrice() < cheapest) cheapest = attack->LevelPrice();
  return cheapest;
}

bool OursNear(const FieldView& view, float x, float distance) {
  return std::any_of(view.playerXs.begin(), view.playerXs.end(), [&](float p) { return std::fabs(p - x) <= distance; });
}

// The support attack on the defenders of the trench at x, or the strongest of those in the
// open before it; false when there is nothing worth it or our own men are there.
bool SupportStorm(FieldView& view, float fromX, float trenchX) {
  const int slot = AffordableSupport(view);
  if (slot < 0) return false;
  float sx = 0, sy = 0, weight = 0;
  for (const UnitSeen& e : view.enemies)
    if (std::fabs(e.x - trenchX) <= TrenchBand + 0.5f) sx += e.x * e.strength, sy += e.y * e.strength, weight += e.strength;
  if (weight <= 0) {
    // Nobody in the trench: the densest group in the open.
    int bestCount = 0;
    float cx = 0;
    for (const UnitSeen& e : view.enemies) {
      if (e.x < fromX || e.x > trenchX) continue;
      const int count = EnemiesNear(view, e.x, GroupRadius);
      if (count > bestCount) bestCount = count, cx = e.x;
    }
    if (bestCount < 2) return false;
    for (const UnitSeen& e : view.enemies)
      if (std::fabs(e.x - cx) <= GroupRadius) sx += e.x * e.strength, sy += e.y * e.strength, weight += e.strength;
    if (weight <= 0) return false;
  }
  const float x = sx / weight, y = sy / weight;
  if (OursNear(view, x, GroupRadius + 0.5f)) return false;
  BattleCommands::Issue(BattleCommand::Support(slot, x, y));
  view.money -= view.level->LevelData->PlayerSupportAttacks[static_cast<size_t>(slot)]->LevelPrice();
  return true;
}

// Guns that outreach our men: the nearest one within its reach of them, by index; -1 when none.
constexpr float LongReach = 8.0f;
int GunOnUs(const FieldView& view) {
  int best = -1;
  float bestX = 0;
  for (size_t i = 0; i < view.enemies.size(); ++i) {
    const UnitSeen& e = view.enemies[i];
    if (e.reach < LongReach) continue;
    if (!OursNear(view, e.x, e.reach * 1.2f + 0.5f)) continue;
    if (best < 0 || e.x < bestX) best = static_cast<int>(i), bestX = e.x;
  }
  return best;
}

}  // namespace

bool PlannerCounterBattery(FieldView& view, FrontPlan& plan) {
  if (view.level->LevelData->PlayerSupportAttacks.empty()) return false;
  const int gun = GunOnUs(view);
  if (gun < 0) return false;
  const UnitSeen& g = view.enemies[static_cast<size_t>(gun)];
  if (OursNear(view, g.x, GroupRadius + 0.5f)) return false;
  const int slot = AffordableSupport(view);
  if (slot < 0) {
    plan.reserve = std::max(plan.reserve, CheapestSupportPrice(view));
    return false;
  }
  BattleCommands::Issue(BattleCommand::Support(slot, g.x, g.y));
  view.money -= view.level->LevelData->PlayerSupportAttacks[static_cast<size_t>(slot)]->LevelPrice();
  return true;
}

FrontPlan PlannerTrenches(FieldView& view, PlannerMemory& memory, int step) {
  FrontPlan plan;
  const int count = static_cast<int>(view.trenches.size());
  int front = -1;
  for (int i = 0; i < count; ++i)
    if (Held(*view.trenches[static_cast<size_t>(i)])) front = i;
  if (memory.stormTrench >= 0 && (memory.stormTrench != front || step - memory.supportStep > SupportForgetFrames))
    memory.stormTrench = -1;

  for (int i = 0; i < count; ++i) {
    const Trench& trench = *view.trenches[static_cast<size_t>(i)];
    if (!Held(trench)) continue;
    const float x = TrenchX(trench);
    const float nextX = i + 1 < count ? TrenchX(*view.trenches[static_cast<size_t>(i) + 1]) : view.level->TerrainRightEdge();
    const int garrison = Garrison(trench);
    const float held = OurStrengthBetween(view, x - TrenchBand, x + TrenchBand);
    const float threat = EnemyStrengthBetween(view, x - ThreatDistance, x + ThreatDistance);
    if (i == front) plan.pressed = threat > held || EnemyStrengthBetween(view, view.level->TerrainLeftEdge(), x - TrenchBand) > 0;

    // Overrun while some are out: they come back to hold it.
    if (trench.SoldiersInBattlefield.Count() > 0 && EnemiesNear(view, x, ThreatDistance) > 2 * garrison + 1) {
      Order(Kind::TrenchRecall, i);
      if (memory.stormTrench == i) memory.stormTrench = -1;
      continue;
    }
    if (i != front) {
      // Behind the front: hold a few, let the rest walk on, and take newcomers again when short.
      const bool wantLocked = garrison >= RearGarrison && threat == 0;
      if (trench.Locked != wantLocked) Order(Kind::TrenchLock, i);
      continue;
    }
    if (trench.Locked) Order(Kind::TrenchLock, i);
    if (garrison == 0) continue;

    // The storm meets those in the open before the next trench and those in it.
    const float opposition = EnemyStrengthBetween(view, x + 0.5f, nextX + TrenchBand + 0.5f);
    const float attackers = [&] {
      float sum = 0;
      for (const UnitSeen& u : view.ours)
        if (u.x >= x - TrenchBand && u.x <= nextX) sum += u.openStrength;
      return sum;
    }();
    if (opposition <= 0 && garrison >= StormGarrison) {
      // Nobody ahead up to the next trench: walk on and take it.
      Order(Kind::TrenchForward, i);
      continue;
    }
    const float odds = opposition > 0 ? attackers / opposition : 0.0f;
    if (memory.stormTrench == i) {
      if (step - memory.supportStep >= SupportLeadFrames) {
        Order(Kind::TrenchForward, i);
        memory.stormTrench = -1;
      }
      continue;
    }
    if (garrison < StormGarrison) continue;
    if (odds >= StormOdds) {
      if (SupportStorm(view, x, nextX)) {
        memory.stormTrench = i, memory.supportStep = step;
      } else {
        Order(Kind::TrenchForward, i);
      }
      continue;
    }
    if (odds >= SupportedOdds && SupportStorm(view, x, nextX)) {
      memory.stormTrench = i, memory.supportStep = step;
      continue;
    }
  }
  return plan;
}

void PlannerSupportOnGroups(FieldView& view, const FrontPlan& plan) {
  constexpr int SupportAttackGroup = 4;
  const auto& attacks = view.level->LevelData->PlayerSupportAttacks;
  if (attacks.empty() || view.enemies.size() < static_cast<size_t>(SupportAttackGroup)) return;
  // The densest group: the enemy with the most others close by, the first of equals.
  int bestCount = 0;
  size_t best = 0;
  for (size_t i = 0; i < view.enemies.size(); ++i) {
    const int count = EnemiesNear(view, view.enemies[i].x, GroupRadius);
    if (count > bestCount) bestCount = count, best = i;
  }
  if (bestCount < SupportAttackGroup) return;
  const float cx = view.enemies[best].x;
  // Not on our own men.
  if (OursNear(view, cx, GroupRadius)) return;
  float sx = 0, sy = 0;
  int n = 0;
  for (const UnitSeen& e : view.enemies)
    if (std::fabs(e.x - cx) <= GroupRadius) sx += e.x, sy += e.y, ++n;
  for (int slot = 0; slot < static_cast<int>(attacks.size()); ++slot) {
    const int price = attacks[static_cast<size_t>(slot)]->LevelPrice();
    // A storm being massed has the first call on the money unless this group presses on us.
    if (price > view.money || (price > view.money - plan.reserve && !plan.pressed)) continue;
    BattleCommands::Issue(BattleCommand::Support(slot, sx / n, sy / n));
    view.money -= price;
    return;
  }
}

}  // namespace kw
