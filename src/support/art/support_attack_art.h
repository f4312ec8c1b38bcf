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
//   GasCloudSprite(look, size)     the body of a gas cloud of that size (world units) in the
//                                  look's colours, billowing, see-through enough to show the
//                                  soldiers inside; pivot at the centre.
//   GasPuffSprite(look, i)         four loose puffs (i modulo 4) of the same gas, about 1.5
//                                  units across, that drift over the cloud.
//   SupportAttackIcon(template)    the icon of an attack by its template name
//                                  ("support/artillery_strike/heavy"), 128 pixels square,
//                                  transparent around the picture: shells and a burst for a
//                                  strike, a cloud with a gas cylinder or gas shell for gas.
#include <string_view>

#include "platform/core/math.h"
#include "platform/sprite/sprite.h"

namespace kw {

// The colours of one gas.
struct GasLook {
  Color body;    // the cloud's main colour
  Color light;   // its lit side
  Color shade;   // its dark folds
  float density = 1;  // 1 a thick cloud; lower is thinner and more see-through
};

// The look of a gas variant ("chlorine", "phosgene", "gas_shells"); others look like chlorine.
GasLook GasLookOf(std::string_view variant);

Sprite ImpactAreaSprite(Vector2 size);
Sprite EnemyWarningSprite();
Sprite IncomingShellSprite(bool heavy);
Sprite GasCloudSprite(std::string_view variant, Vector2 size);
Sprite GasPuffSprite(std::string_view variant, int i);
Sprite SupportAttackIcon(std::string_view templateName);

}  // namespace kw
