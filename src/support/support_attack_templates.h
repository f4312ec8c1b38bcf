#pragma once
// The support attacks' object templates, one per template name the content uses:
//
//   "support/artillery_strike/<variant>"  a marker over a rain of shells: field (six field-gun
//       shells), quick_fire (ten light shells in quick succession), naval (six heavy naval
//       shells, slow and hard), heavy (eight howitzer shells over a wide stretch). An unknown
//       variant is a field battery.
//   "support/gas_attack/<variant>"        a marker over a gas cloud: chlorine (a thick cloud
//       that lingers), phosgene (a narrow, short and deadly one), gas_shells (a thin, wide
//       haze). An unknown variant is chlorine.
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

// A template name "support/<kind>/<variant>" in its two parts; both empty for a name of another
// form.
struct SupportAttackName {
  std::string_view kind;
  std::string_view variant;
};
SupportAttackName SplitSupportAttackName(std::string_view templateName);

void RegisterSupportAttackTemplates(const ContentCatalog& content);

// Registers the template under its name, whatever its variant (tests use this for one name).
void RegisterSupportAttackTemplate(std::string_view templateName);

// The size of the ground an attack's template covers (its marker's outline).
Vector2 SupportAttackArea(std::string_view templateName);

// What the attack hurts and which way it faces: the other side's layer (and "Proximity" for
// blasts), mirrored about the vertical axis for the enemy. Call it right after creating the copy,
// before it is placed.
void SetSupportAttackSide(GameObject& attack, bool isPlayer);

}  // namespace kw
