#pragma once
// What explodes and what stands in the way: blasts, craters, debris, barbed wire, the explosive
// barrel, the mine and the grenade. Painted on first use as atlas recipes at 64 pixels to a world
// unit. Clips that play once end on an empty frame, so a spent object left in place shows nothing.
//
//   ExplosionAnimations(size)   "Explode": flash, fireball, a column of earth with clods flying,
//                               smoke that rises and thins out. Pivot at the point of the blast on
//                               the ground (0.5, 0.12). Small (grenades, mines, barrels) is about
//                               two units across, Large (shells) three. Once, about 0.8 s.
//   CraterSprite(i)             three craters (i modulo 3) for an explosion's crater list: a dark
//                               bowl with a thrown-up rim, pivot at its centre on the ground
//                               (0.5, 0.5). Fade it with the renderer's alpha.
//   DebrisSprite(i)             four clods and splinters (i modulo 4) for flying debris.
//   BarbedWireSprite()          wire coiled between stakes; pivot at the ground (0.5, 0).
//   BarbedWireCutSprite()       the same wire cut and sagging, the picture of destroyed wire.
//   ExplosiveBarrelAnimations() "Explode": the intact barrel on its first frame (what shows while
//                               the animator is switched off), then its blast, ending on the burst
//                               wreck that stays; pivot at the barrel's foot (0.5, 0.1).
//   MineAnimations()            "Explode": the half-buried mine on its first frame, then its
//                               blast; pivot at the ground (0.5, 0.2).
//   GrenadeSprite()             a stick grenade, pivot at its middle, for the thrown grenade.
#include <memory>

#include "platform/anim/animation_clip.h"
#include "platform/sprite/sprite.h"

namespace kw {

enum class BlastSize { Small, Large };

std::shared_ptr<const AnimatorController> ExplosionAnimations(BlastSize size);
Sprite CraterSprite(int variant);
Sprite DebrisSprite(int variant);
Sprite BarbedWireSprite();
Sprite BarbedWireCutSprite();
std::shared_ptr<const AnimatorController> ExplosiveBarrelAnimations();
std::shared_ptr<const AnimatorController> MineAnimations();
Sprite GrenadeSprite();

}  // namespace kw
