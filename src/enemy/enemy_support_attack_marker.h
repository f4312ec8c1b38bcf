#pragma once
// How the enemy's command drives the marker of a support attack, the copy of a
// SupportAttackData's template that it puts on a player trench. The enemy needs three things of
// a marker that the support attacks' own components hold (the marker's Draggable and
// SupportAttackUI), so it asks through these hooks instead of knowing those components:
//
//   LockedOnYAxis(marker)      Draggable.LockedOnYAxis: the marker keeps to world y 0.5.
//   ShowAsEnemyMarker(marker)  SupportAttackUI: the impact area's colour to EnemyImpactAreaColor
//                              and its EnemySupportAttackWarningIcon shown.
//   Place(marker)              raises Draggable.OnPlaced, which starts the attack.
//
// Whoever registers the support-attack templates sets the hooks once, next to the templates.
// A hook left empty does nothing (LockedOnYAxis answers false): the enemy's timing, target and
// warning still run, the marker stands, and nothing strikes.
#include <functional>

#include "platform/core/math.h"

namespace kw {

class GameObject;

struct EnemySupportAttackMarkerHooks {
  std::function<bool(GameObject& marker)> LockedOnYAxis;
  std::function<void(GameObject& marker)> ShowAsEnemyMarker;
  std::function<void(GameObject& marker)> Place;
};

// The colour of an enemy marker's impact area, a warning yellow.
inline constexpr Color EnemyImpactAreaColor{1, 0.92156863f, 0.015686275f, 1};

void SetEnemySupportAttackMarkerHooks(EnemySupportAttackMarkerHooks hooks);
const EnemySupportAttackMarkerHooks& EnemySupportAttackMarker();

}  // namespace kw
