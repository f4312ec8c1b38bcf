#pragma once
// One thing a player does in a battle, as data. The unit bar, the trench panels, the support
// attacks' drag and the pop-ups issue these (BattleCommands::Issue), and so do a scripted player
// and a replay: nothing else changes a battle from outside, so a battle is its seed, its level
// and the list of commands with the battle frame each was applied at. The money offer's film
// holds the battle from outside the game (the advert service): that hold and its end are noted
// as commands (BattleCommands::Note), so that a replay holds the battle at the same frames.
#include <optional>
#include <string>
#include <string_view>

namespace kw {

struct BattleCommand {
  enum class Kind {
    Buy,            // slot: the unit bar's slot
    TrenchBack,     // trench: back to the trench behind
    TrenchLock,     // trench: its lock toggled
    TrenchForward,  // trench: the whole garrison attacks
    TrenchRecall,   // trench: those who attacked from it come back
    TrenchAttack,   // trench, slot: its soldiers of the bar's slot attack
    SupportAttack,  // slot: the bar's support attack, dropped at world (x, y)
    Pause,
    Resume,
    Restart,
    AdvertShown,    // the battle held while the money offer's film plays
    AdvertSkipped,  // the film closed before its end: the battle goes on, unpaid
    AdvertReward,   // the offer's money collected: paid, and the battle goes on
  };

  Kind kind = Kind::Pause;
  int slot = 0;
  int trench = 0;  // counted from the left, 0 first
  float x = 0, y = 0;

  static BattleCommand Buy(int slot) { return {Kind::Buy, slot}; }
  static BattleCommand Trench(Kind order, int trench, int slot = 0) { return {order, slot, trench}; }
  static BattleCommand Support(int slot, float x, float y) { return {Kind::SupportAttack, slot, 0, x, y}; }
  static BattleCommand Of(Kind kind) { return {kind}; }

  bool operator==(const BattleCommand&) const = default;
};

// The command's name in a replay file ("buy", "back", "lock", "forward", "recall", "attack",
// "support", "pause", "resume", "restart", "advert", "advert-skipped", "reward"), and back.
std::string_view CommandName(BattleCommand::Kind kind);
std::optional<BattleCommand::Kind> CommandKindNamed(std::string_view name);
bool IsTrenchOrder(BattleCommand::Kind kind);

}  // namespace kw
