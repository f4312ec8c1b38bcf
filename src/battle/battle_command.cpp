/*
 * Translates command kinds to their replay-file names and back through one table searched from the
 * top in both directions, so the two cannot disagree.
 */
#include "battle/battle_command.h"

#include <array>
#include <utility>

namespace kw {

namespace {
using Kind = BattleCommand::Kind;
// The table has one row per Kind; a kind added without a row gets an empty name from CommandName,
// which CommandKindNamed turns into no command at all.
constexpr std::array<std::pair<Kind, std::string_view>, 13> Names{{
    {Kind::Buy, "buy"},
    {Kind::TrenchBack, "back"},
    {Kind::TrenchLock, "lock"},
    {Kind::TrenchForward, "forward"},
    {Kind::TrenchRecall, "recall"},
    {Kind::TrenchAttack, "attack"},
    {Kind::SupportAttack, "support"},
    {Kind::Pause, "pause"},
    {Kind::Resume, "resume"},
    {Kind::Restart, "restart"},
    {Kind::AdvertShown, "advert"},
    {Kind::AdvertSkipped, "advert-skipped"},
    {Kind::AdvertReward, "reward"},
}};
}  // namespace

std::string_view CommandName(Kind kind) {
  for (const auto& [k, name] : Names)
    if (k == kind) return name;
  return "";
}

std::optional<Kind> CommandKindNamed(std::string_view name) {
  for (const auto& [k, n] : Names)
    if (n == name) return k;
  return std::nullopt;
}

bool IsTrenchOrder(Kind kind) {
  return kind == Kind::TrenchBack || kind == Kind::TrenchLock || kind == Kind::TrenchForward ||
         kind == Kind::TrenchRecall || kind == Kind::TrenchAttack;
}

}  // namespace kw
