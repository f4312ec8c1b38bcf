/*
 * Hooks a scripted player to the engine's frame start and, on every fifteenth battle step, lets it
 * look at the field and issue BattleCommands. The frame hook filters out replays and steps before
 * the battle begins, and Decide then checks that the battle is running and takes orders. What
 * remains goes either to the planner, with memory kept between looks, or to the steady rules,
 * which judge each look afresh.
 */
#include "bot/battle_bot.h"

#include <vector>

#include "battle/battle_command.h"
#include "battle/battle_commands.h"
#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "battle/level_textbox_ui.h"
#include "battle/trench.h"
#include "bot/field_view.h"
#include "bot/planner_bot.h"
#include "content/level_data.h"
#include "content/unit_data.h"
#include "platform/core/engine.h"

namespace kw {

namespace {

using Kind = BattleCommand::Kind;

constexpr int SteadyAttackGarrison = 3;

void Order(Kind kind, int trench, int slot = 0) { BattleCommands::Issue(BattleCommand::Trench(kind, trench, slot)); }

// Slot of the cheapest unit on the bar that the money covers; -1 when none.
int CheapestAffordable(const std::vector<UnitData*>& units, int money) {
  // The strict comparison keeps the first of equal prices: with money 50 and prices 60, 40, 40 the
  // result is slot 1.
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
  // The view's trenches are sorted from the left, and this index goes into the order as it is, so
  // the sorting must match how trench commands count.
  for (int i = 0; i < static_cast<int>(view.trenches.size()); ++i) {
    const Trench& trench = *view.trenches[static_cast<size_t>(i)];
    if (Held(trench) && Garrison(trench) >= SteadyAttackGarrison) Order(Kind::TrenchForward, i);
  }
}

}  // namespace

// Compares with BotName, so the spelling lives in one place, and case matters. A new kind must be
// added to this list to be found.
std::optional<BotKind> BotKindNamed(std::string_view name) {
  for (BotKind kind : {BotKind::Idle, BotKind::Steady, BotKind::Planner})
    if (BotName(kind) == name) return kind;
  return std::nullopt;
}

std::string_view BotName(BotKind kind) {
  switch (kind) {
    case BotKind::Idle: return "idle";
    case BotKind::Steady: return "steady";
    case BotKind::Planner: return "planner";
  }
  return "";
}

// Written by hand, so it has to be kept in step with BotName.
std::string BotNameList() { return "idle, steady, planner"; }

// The handler captures this, so the bot must stay at its address while subscribed.
BattleBot::BattleBot(Engine& engine, BotKind kind) : _kind(kind) {
  _onFrameStart = engine.OnFrameStart().Subscribe([this] { _engine_OnFrameStart(); });
}

void BattleBot::_engine_OnFrameStart() {
  const BattleCommands* commands = BattleCommands::Instance;
  // A replay's battle is not the bot's to play.
  if (!commands || commands->PlayingBack() || commands->Step() < 0) return;
  // Counts battle steps, not engine frames, so decisions fall on steps 0, 15, 30 and so on.
  if (commands->Step() % DecisionFrames == 0) Decide();
}

void BattleBot::Decide() {
  if (_kind == BotKind::Idle) return;
  LevelManager* level = LevelManager::Instance;
  if (!level || !level->LevelData || level->GetOutcome() != LevelManager::Outcome::Running) return;
  LevelManagerUI* ui = level->GetLevelManagerUI();
  // Without a battle interface there is nothing to wait for, and the bot goes on to decide.
  if (ui && !ui->AcceptsOrders()) {
    // A briefing holds the battle until it is read.
    if (ui->LevelTextbox && ui->LevelTextbox->gameObject().ActiveSelf())
      BattleCommands::Issue(BattleCommand::Of(Kind::Resume));
    return;
  }
  if (_kind == BotKind::Planner) return DecidePlanner(*level, _memory, BattleCommands::Instance ? BattleCommands::Instance->Step() : 0);
  DecideSteady(LookAtField(*level));
}

}  // namespace kw
