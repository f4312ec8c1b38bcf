#pragma once
// The visible side of shots and fire. Painted on first use (all shot effects together, the fire
// effects together) as atlas recipes at 64 pixels to a world unit. Pictures face +x; a shooter
// mirrored for the enemy side mirrors them with it. Clips that play once end on an empty frame,
// so an effect left in place after its clip shows nothing.
//
//   BulletTraceSprite()      the streak a shot leaves: one unit long along +x, the pivot at its
//                            tail (0, 0.5), bright at the head. Flown from the muzzle and stopped
//                            1.12 short of the aim point, its head ends just short of the point.
//   MuzzleFlashAnimations()  "Flash": the flash and puff of a gun whose own frames have none
//                            (vehicles, emplacements, the train); pivot at the muzzle (0, 0.5),
//                            pointing +x. Once, 0.2 s.
//   ImpactDustAnimations()   "Ricochet": a spark and a spurt of dirt where a missing shot lands,
//                            pivot at the point of impact, drawn for a shot travelling toward -x
//                            (rotated (0, 180, 0) for a shooter facing right). Once, 0.3 s.
//   HitMarkAnimations()      "Hit": a small dark-red puff and torn cloth where a shot strikes a
//                            soldier; pivot at the centre. Once, 0.2 s.
//   BurningAnimations()      "Burn": flames over a body burning to death (the fire-death effect),
//                            pivot at the feet (0.5, 0), about a unit wide and tall. Loops.
//   FlameJetAnimations()     "Burn": the flamethrower's jet, 2.4 units along +x from the nozzle at
//                            the pivot (0, 0.5), with its smoke. Loops.
#include <memory>

#include "platform/anim/animation_clip.h"
#include "platform/sprite/sprite.h"

namespace kw {

Sprite BulletTraceSprite();
std::shared_ptr<const AnimatorController> MuzzleFlashAnimations();
std::shared_ptr<const AnimatorController> ImpactDustAnimations();
std::shared_ptr<const AnimatorController> HitMarkAnimations();
std::shared_ptr<const AnimatorController> BurningAnimations();
std::shared_ptr<const AnimatorController> FlameJetAnimations();

}  // namespace kw
