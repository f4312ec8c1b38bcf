#pragma once
// A scripted player for a battle. It looks at what the battle shows (money, the unit bar, the
// trenches and who holds them, the enemy's units on the field) and gives its orders as
// BattleCommands, through the same door the buttons and replays use, so its battle records and
// replays like a player's. It draws no random numbers and reads no clock but the battle's own
// frame count: the same battle and bot give the same orders.
//
//   idle:    does nothing.
//   steady:  buys the cheapest unit it can afford as money allows, and sends a trench's garrison
//            forward once it holds three.
//   planner: holds with machine-gunners beside riflemen (more field guns and vehicles when the
//            enemy fields vehicles), keeps the trenches garrisoned (locking the ones behind the
//            front once they hold enough, so that new men walk on to the front), storms the
//            trench ahead when its men's strength (health times damage a second, the trench's
//            cover counted) is well above the defence's, calling a support attack on that trench
//            just before the men go, shells an enemy gun that outreaches its men (saving for it
//            when it must), drops support attacks on dense enemy groups, and recalls the men out
//            from a trench that is being overrun. Its parts are in bot/planner.h.
#include <optional>
#include <string>
#include <string_view>

#include "bot/planner_bot.h"
#include "platform/event/event.h"

namespace kw {

class Engine;

enum class BotKind { Idle, Steady, Planner };

std::optional<BotKind> BotKindNamed(std::string_view name);
std::string_view BotName(BotKind kind);
// "idle, steady, planner", for messages.
std::string BotNameList();

class BattleBot {
 public:
  // Battle frames between two looks at the field: a quarter of a second.
  static constexpr int DecisionFrames = 15;

  BattleBot(Engine& engine, BotKind kind);
  BotKind Kind() const { return _kind; }

  // One look at the current battle and the orders it calls for; the frame hook calls it.
  void Decide();

 private:
  void _engine_OnFrameStart();

  BotKind _kind;
  PlannerMemory _memory;
  ScopedConnection _onFrameStart;
};

}  // namespace kw
