#pragma once
// The fixed weapons as pictures: the field gun behind its sandbags, the roofed machine-gun nest,
// the rifleman's timber post and the armoured train (locomotive and a gun wagon with two
// turrets; its machine gun shows the vehicles' flash). Painted on first use at 64 pixels to a
// world unit, facing +x (the enemy's are mirrored with their object), each resting on the ground
// at its pivot with the footprint that content/emplacement_footprint.h gives it. No draw from the
// game's random source.
//
//   EmplacementAnimations(kind)  the kind's clips ("artillery_cannon", "machinegun_nest",
//                                "rifle_post", "armoured_train"); null for any other name.
//       artillery_cannon  "Attack" 4.0 s loop: OnShoot at 0.125 (recoil, flash, smoke), then the
//                         crew's long lay; "Death" 1.5 s once: the blast, ending on the wreck.
//       machinegun_nest   "Shoot" 1.0 s loop: OnShoot at 0, 0.167, 0.333, 0.5 (a flash each),
//                         then a pause; "Death" 1.0 s once: the roof falls in, ending on the ruin.
//       rifle_post        "Shoot" 2.0 s loop: OnShoot at 1.0 (flash and recoil), then the bolt
//                         worked; "Death" 1.0 s once: the post collapses, ending on the ruin.
//       armoured_train    "Death" 1.5 s once: blasts along the train, ending on the burnt wreck.
//   EmplacementIdleSprite(kind)  the picture shown while it does not fire.
//   TrainCannonSmokeAnimations() "Smoke": a cannon's muzzle blast and smoke, pivot at the
//                                muzzle (0, 0.5), once, 0.5 s, ending empty.
//   TrainMuzzles                 where the train's guns end, from its pivot, in world units.
//   PaintEmplacementPicture(kind, p)  the idle picture painted onto p at its own size
//                                (EmplacementPictureSize), for icons drawn from the same pieces.
#include <memory>
#include <string_view>

#include "platform/anim/animation_clip.h"
#include "platform/core/math.h"
#include "platform/sprite/sprite.h"

namespace kw {

std::shared_ptr<const AnimatorController> EmplacementAnimations(std::string_view kind);
Sprite EmplacementIdleSprite(std::string_view kind);
std::shared_ptr<const AnimatorController> TrainCannonSmokeAnimations();

struct TrainMuzzles {
  static constexpr Vector2 Machinegun{3.19f, 0.84f};
  static constexpr Vector2 Cannon1{2.97f, 1.66f};
  static constexpr Vector2 Cannon2{1.41f, 1.66f};
};

PixelSize EmplacementPictureSize(std::string_view kind);
class Painter;
void PaintEmplacementPicture(std::string_view kind, Painter& p);

// Where each emplacement's own gun ends, from its pivot, in world units (for traces).
Vector2 EmplacementMuzzle(std::string_view kind);

}  // namespace kw
