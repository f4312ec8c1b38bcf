#include "bot/battle_bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/battle_command.h"
#include "battle/battle_commands.h"
#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "battle/level_textbox_ui.h"
#include "battle/trench.h"
#include "bot/mixed_planner.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "content/level_data.h"
#include "content/support_attack_data.h"
#include "content/unit_data.h"
#include "platform/core/engine.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"

namespace kw {

namespace {

using Kind = BattleCommand::Kind;

// World units. Enemies this close to a trench threaten it; this close together they are a group.
constexpr float ThreatDistance = 6.0f;
constexpr float GroupRadius = 1.5f;
// A support attack is worth its price on this many enemies at least.
constexpr int SupportAttackGroup = 4;
// Men a trench behind the front keeps before the newcomers walk on.
constexpr int RearGarrison = 2;
// The front trench attacks with this many men at least, and this many to each enemy it meets:
// men walking at a held trench fall fast, so a fair fight there is a lost one.
constexpr int FrontAttackGarrison = 3;
constexpr float AttackOdds = 3.0f;
constexpr int SteadyAttackGarrison = 3;

struct EnemySeen {
  float x = 0, y = 0;
  bool vehicle = false;
};

// What a bot sees of the battle at one look.
struct FieldView {
  LevelManager* level = nullptr;
  int money = 0;
  std::vector<Trench*> trenches;  // from the left, as trench orders count them
  std::vector<EnemySeen> enemies;
  std::vector<float> playerXs;
};

FieldView LookAtField(LevelManager& level) {
  FieldView view;
  view.level = &level;
  view.money = level.CurrentMoney();
  view.trenches = FindObjectsOfType<Trench>();
  std::stable_sort(view.trenches.begin(), view.trenches.end(),
                   [](Trench* a, Trench* b) { return a->transform().Position().x < b->transform().Position().x; });
  if (const RangeManager* targets = RangeManager::Instance) {
    for (const RangeTarget* enemy : targets->Enemies()) {
      const Vector3 p = enemy->transform().Position();
      const auto* unit = enemy->gameObject().GetComponent<UnitController>();
      view.enemies.push_back({p.x, p.y, unit && !dynamic_cast<const SoldierController*>(unit)});
    }
    for (const RangeTarget* player : targets->Players()) view.playerXs.push_back(player->transform().Position().x);
  }
  return view;
}

int EnemiesNear(const FieldView& view, float x, float distance) {
  return static_cast<int>(std::count_if(view.enemies.begin(), view.enemies.end(),
                                        [&](const EnemySeen& e) { return std::fabs(e.x - x) <= distance; }));
}

int Garrison(const Trench& trench) { return static_cast<int>(trench.SoldiersInTrench.Count()); }

bool Held(const Trench& trench) { return trench.CurrentOwnership() == Trench::Ownership::PLAYER; }

void Order(Kind kind, int trench, int slot = 0) { BattleCommands::Issue(BattleCommand::Trench(kind, trench, slot)); }

// Slot of the cheapest unit on the bar that the money covers; -1 when none.
int CheapestAffordable(const std::vector<UnitData*>& units, int money) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    const int price = units[static_cast<size_t>(i)]->LevelPrice();
    if (price <= money && (best < 0 || price < units[static_cast<size_t>(best)]->LevelPrice())) best = i;
  }
  return best;
}

void DecideSteady(const FieldView& view) {
  const auto& units = view.level->LevelData->PlayerUnits;
  int money = view.money;
  // One at a time, so that money shown is money spent in the order of the bar.
  if (const int slot = CheapestAffordable(units, money); slot >= 0) {
    BattleCommands::Issue(BattleCommand::Buy(slot));
    money -= units[static_cast<size_t>(slot)]->LevelPrice();
  }
  for (int i = 0; i < static_cast<int>(view.trenches.size()); ++i) {
    const Trench& trench = *view.trenches[static_cast<size_t>(i)];
    if (Held(trench) && Garrison(trench) >= SteadyAttackGarrison) Order(Kind::TrenchForward, i);
  }
}

// Worth for the money: toughness times firepower, its reach counting more against an enemy
// that keeps its distance and its damage more against vehicles.
float ValuePerCost(const UnitData& unit, const FieldView& view) {
  if (unit.LevelPrice() <= 0) return 0;
  const auto vehicles = std::count_if(view.enemies.begin(), view.enemies.end(), [](const EnemySeen& e) { return e.vehicle; });
  const float vehicleShare = view.enemies.empty() ? 0.0f : static_cast<float>(vehicles) / view.enemies.size();
  const float health = std::max(unit.HealthDB().CurrentValue(), 1.0f);
  const float damage = std::max(unit.DamageDB().CurrentValue(), 0.1f);
  const float accuracy = std::clamp(unit.AccuracyDB().CurrentValue(), 10.0f, 100.0f) / 100.0f;
  const float reach = 1.0f + std::min(unit.RangeDistance(), 10.0f) / 5.0f;
  const float firepower = damage * accuracy * reach * (1.0f + vehicleShare * damage / 50.0f);
  return std::sqrt(health * firepower) / static_cast<float>(unit.LevelPrice());
}

void PlannerBuys(FieldView& view) {
  const auto& units = view.level->LevelData->PlayerUnits;
  int best = -1;
  float bestValue = 0;
  for (int i = 0; i < static_cast<int>(units.size()); ++i) {
    const float value = ValuePerCost(*units[static_cast<size_t>(i)], view);
    if (value > bestValue) best = i, bestValue = value;
  }
  if (best < 0) return;
  int slot = best;
  if (units[static_cast<size_t>(best)]->LevelPrice() > view.money) {
    // Saving for the best buy only while nobody presses on the line.
    const float front = view.playerXs.empty() ? view.level->TerrainLeftEdge()
                                              : *std::max_element(view.playerXs.begin(), view.playerXs.end());
    const bool pressed = view.playerXs.empty() || EnemiesNear(view, front, ThreatDistance) > 0;
    if (!pressed) return;
    slot = -1;
    float value = 0;
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
      const UnitData& unit = *units[static_cast<size_t>(i)];
      if (unit.LevelPrice() > view.money) continue;
      if (const float v = ValuePerCost(unit, view); slot < 0 || v > value) slot = i, value = v;
    }
    if (slot < 0) return;
  }
  BattleCommands::Issue(BattleCommand::Buy(slot));
  view.money -= units[static_cast<size_t>(slot)]->LevelPrice();
}

void PlannerTrenches(const FieldView& view) {
  int front = -1;
  for (int i = 0; i < static_cast<int>(view.trenches.size()); ++i)
    if (Held(*view.trenches[static_cast<size_t>(i)])) front = i;
  for (int i = 0; i < static_cast<int>(view.trenches.size()); ++i) {
    const Trench& trench = *view.trenches[static_cast<size_t>(i)];
    if (!Held(trench)) continue;
    const float x = trench.transform().Position().x;
    const int garrison = Garrison(trench);
    const int threat = EnemiesNear(view, x, ThreatDistance);
    // Being lost: outnumbered at the trench. Those out from it come back to hold it.
    if (threat > 2 * garrison + 1 && trench.SoldiersInBattlefield.Count() > 0) {
      Order(Kind::TrenchRecall, i);
      continue;
    }
    if (i != front) {
      // Behind the front: hold a few, let the rest walk on, and take newcomers again when short.
      const bool wantLocked = garrison >= RearGarrison && threat == 0;
      if (trench.Locked != wantLocked) Order(Kind::TrenchLock, i);
      continue;
    }
    if (trench.Locked) Order(Kind::TrenchLock, i);
    // Those the attack meets: the enemy up to and in the next trench ahead.
    const float nextX = i + 1 < static_cast<int>(view.trenches.size())
                            ? view.trenches[static_cast<size_t>(i) + 1]->transform().Position().x + 1.0f
                            : view.level->TerrainRightEdge();
    const int opposition = static_cast<int>(std::count_if(view.enemies.begin(), view.enemies.end(),
                                                          [&](const EnemySeen& e) { return e.x > x - 1.0f && e.x <= nextX; }));
    if (garrison >= FrontAttackGarrison && garrison >= AttackOdds * opposition) Order(Kind::TrenchForward, i);
  }
}

void PlannerSupportAttacks(FieldView& view) {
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
  for (float x : view.playerXs)
    if (std::fabs(x - cx) <= GroupRadius) return;
  float sx = 0, sy = 0;
  int n = 0;
  for (const EnemySeen& e : view.enemies)
    if (std::fabs(e.x - cx) <= GroupRadius) sx += e.x, sy += e.y, ++n;
  for (int slot = 0; slot < static_cast<int>(attacks.size()); ++slot) {
    const int price = attacks[static_cast<size_t>(slot)]->LevelPrice();
    if (price > view.money) continue;
    BattleCommands::Issue(BattleCommand::Support(slot, sx / n, sy / n));
    view.money -= price;
    return;
  }
}

void DecidePlanner(FieldView& view) {
  PlannerSupportAttacks(view);
  PlannerBuys(view);
  PlannerTrenches(view);
}

}  // namespace

std::optional<BotKind> BotKindNamed(std::string_view name) {
  for (BotKind kind : {BotKind::Idle, BotKind::Steady, BotKind::Planner, BotKind::Mixed})
    if (BotName(kind) == name) return kind;
  return std::nullopt;
}

std::string_view BotName(BotKind kind) {
  switch (kind) {
    case BotKind::Idle: return "idle";
    case BotKind::Steady: return "steady";
    case BotKind::Planner: return "planner";
    case BotKind::Mixed: return "mixed";
  }
  return "";
}

std::string BotNameList() { return "idle, steady, planner, mixed"; }

BattleBot::BattleBot(Engine& engine, BotKind kind) : _kind(kind) {
  _onFrameStart = engine.OnFrameStart().Subscribe([this] { _engine_OnFrameStart(); });
}

void BattleBot::_engine_OnFrameStart() {
  const BattleCommands* commands = BattleCommands::Instance;
  // A replay's battle is not the bot's to play.
  if (!commands || commands->PlayingBack() || commands->Step() < 0) return;
  if (commands->Step() % DecisionFrames == 0) Decide();
}

void BattleBot::Decide() {
  if (_kind == BotKind::Idle) return;
  LevelManager* level = LevelManager::Instance;
  if (!level || !level->LevelData || level->GetOutcome() != LevelManager::Outcome::Running) return;
  LevelManagerUI* ui = level->GetLevelManagerUI();
  if (ui && !ui->AcceptsOrders()) {
    // A briefing holds the battle until it is read.
    if (ui->LevelTextbox && ui->LevelTextbox->gameObject().ActiveSelf())
      BattleCommands::Issue(BattleCommand::Of(Kind::Resume));
    return;
  }
  if (_kind == BotKind::Mixed) return DecideMixed(*level, _memory, BattleCommands::Instance ? BattleCommands::Instance->Step() : 0);
  FieldView view = LookAtField(*level);
  if (_kind == BotKind::Steady) DecideSteady(view);
  else DecidePlanner(view);
}

}  // namespace kw
