/*
 * Keeps one shared set of hooks, which each registration replaces whole.
 */
#include "enemy/enemy_support_attack_marker.h"

#include <utility>

namespace kw {

namespace {

EnemySupportAttackMarkerHooks& Hooks() {
  // Built on first use, so even static initialisers can register hooks.
  static EnemySupportAttackMarkerHooks hooks;
  return hooks;
}

}  // namespace

void SetEnemySupportAttackMarkerHooks(EnemySupportAttackMarkerHooks hooks) { Hooks() = std::move(hooks); }

const EnemySupportAttackMarkerHooks& EnemySupportAttackMarker() { return Hooks(); }

}  // namespace kw
