#pragma once
// The support attacks' object templates, one per template name the content uses, each built
// from its variant's row (support_attack_kinds.h):
//
//   "support/artillery_strike/<variant>"  a marker over a rain of shells (an ArtilleryStrike):
//       field (six field-gun shells), quick_fire (ten light shells in quick succession), naval
//       (six heavy naval shells, slow and hard), heavy (eight howitzer shells over a wide
//       stretch).
//   "support/gas_attack/<variant>"        a marker over a gas cloud (a GasAttack): chlorine (a
//       thick cloud that lingers), phosgene (a narrow, short and deadly one), gas_shells (a thin,
//       wide haze).
//
// Each template's root carries a Draggable (locked on the y axis: the area spans the whole
// battle band) and a SupportAttackUI; OnPlaced starts the strike or wakes the gas. Made for the
// player's side: the blasts hit the enemy and "Proximity" (mines, barrels, wire), the gas only
// the enemy. SetSupportAttackSide turns a copy to the other side.
#include <string_view>

#include "platform/core/math.h"

namespace kw {

class ContentCatalog;
class GameObject;

// Height of every attack's area: the battle band, from just above the unit bar to the far edge
// soldiers walk on, centred on the marker's locked y.
inline constexpr float SupportAttackAreaHeight = 6.4f;

void RegisterSupportAttackTemplates(const ContentCatalog& content);

// Registers the template of one name (tests use this); false, with nothing registered, for a
// name no row holds.
bool RegisterSupportAttackTemplate(std::string_view templateName);

// The size of the ground an attack's template covers (its marker's outline); zero for a name no
// row holds.
Vector2 SupportAttackArea(std::string_view templateName);

// What the attack hurts and which way it faces: the other side's layer (and "Proximity" for
// blasts), mirrored about the vertical axis for the enemy. Call it right after creating the copy,
// before it is placed.
void SetSupportAttackSide(GameObject& attack, bool isPlayer);

}  // namespace kw
