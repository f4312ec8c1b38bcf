#pragma once
// The painted side of the support attacks: the marker dragged onto the field, the shells of a
// strike, the gas clouds and the attacks' icons. Painted on first use as atlas recipes; world
// pictures at 64 pixels to a world unit.
//
//   ImpactAreaSprite(size)         the marker's outline of the ground an attack lands on: corner
//                                  brackets, a faint fill and a cross at the centre, in white so
//                                  the marker can tint it (yellow for the enemy's). size in world
//                                  units; pivot at the centre.
//   EnemyWarningSprite()           a red warning sign with "!" for the enemy's markers, about 1.3
//                                  units across, pivot at the centre.
//   IncomingShellSprite(heavy)     a shell falling nose first with its smoke trail above it,
//                                  pointing -y; pivot at the nose. Heavy shells are longer and
//                                  fatter.
//   GasCloudSprite(gas, size)      the body of a gas variant's cloud of that size (world units)
//                                  in its look's colours, billowing, see-through enough to show
//                                  the soldiers inside; pivot at the centre.
//   GasPuffSprite(gas, i)          four loose puffs (i modulo 4) of the same gas, about 1.5
//                                  units across, that drift over the cloud.
//   SupportAttackIcon(template)    the icon of an attack by its template name
//                                  ("support/artillery_strike/heavy"), as its row's painter
//                                  paints it, 128 pixels square, transparent around the picture;
//                                  an empty sprite, with a warning, for a name no row holds.
#include <string_view>

#include "platform/core/math.h"
#include "platform/sprite/sprite.h"

namespace kw {

class Painter;
struct SupportAttackVariant;

// The colours of one gas.
struct GasLook {
  Color body;    // the cloud's main colour
  Color light;   // its lit side
  Color shade;   // its dark folds
  float density = 1;  // 1 a thick cloud; lower is thinner and more see-through
};

Sprite ImpactAreaSprite(Vector2 size);
Sprite EnemyWarningSprite();
Sprite IncomingShellSprite(bool heavy);
// gas: a row with a gas recipe (support_attack_kinds.h).
Sprite GasCloudSprite(const SupportAttackVariant& gas, Vector2 size);
Sprite GasPuffSprite(const SupportAttackVariant& gas, int i);
Sprite SupportAttackIcon(std::string_view templateName);

// The icons the rows name. Strikes: shells and a burst (a field battery's; a quick-firing
// battery's three light shells; a naval shell over a splash; a heavy howitzer shell). Gas, each
// over a cloud in the row's look: a gas cylinder, a gas shell with its white cross, two shells.
void PaintFieldBatteryIcon(Painter& p, const SupportAttackVariant& self);
void PaintQuickFireIcon(Painter& p, const SupportAttackVariant& self);
void PaintNavalIcon(Painter& p, const SupportAttackVariant& self);
void PaintHeavyIcon(Painter& p, const SupportAttackVariant& self);
void PaintCylinderGasIcon(Painter& p, const SupportAttackVariant& gas);
void PaintGasShellIcon(Painter& p, const SupportAttackVariant& gas);
void PaintGasShellsIcon(Painter& p, const SupportAttackVariant& gas);

}  // namespace kw
