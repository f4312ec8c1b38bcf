#pragma once
// The painted soldiers: one animator controller per country and kind, and the interface's icons
// and pictures of every unit.
//
// Everything is painted on first use of a country and kind and kept for the rest of the process
// (nothing at start-up); later calls give the same controller. Frames are atlas recipes at 64
// pixels to a world unit, so the renderer can paint them again at the screen's scale.
//
// A soldier faces +x with its feet at the sprite's pivot (0.5, 0) and stands about one world unit
// tall; the enemy is the same picture mirrored. Clip names equal their state names, which is how
// the controllers look up clip lengths. States of every kind: "Idle" (the start state), "Move",
// "Death", "DeathRetreat", "DeathGas", "DeathFire", and per kind:
//
//   rifleman        "Shoot" (loops: OnAim, OnShoot, OnReloadFinished)
//   assault         "Shoot" (loops, OnShoot per round), "Throw" (once, OnThrow), "Reload" (once)
//   machinegunner   "Shoot" (set-up, then bursts, an OnShoot per round), "Reload" (once)
//   sentry          "ShootAndMove" (walking, OnShoot), "Shoot" (standing, OnShoot)
//   flamethrower    "Move" (ten frames, OnMove1..OnMove10 at their starts), "Shoot" (braced)
//   field_gun_crew  "Shoot" (loops: OnAim, OnShoot with the recoil)
//
// Death clips play once and hold their last frame (the body on the ground).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/sprite/sprite.h"

namespace kw {

// An unknown country is painted in a neutral grey; an unknown kind as a rifleman, with a warning.
std::shared_ptr<const AnimatorController> SoldierAnimations(std::string_view country, std::string_view kind);

// The interface's pictures of a unit, painted from the same pieces as the unit on first use:
// the icon (128 pixels square, for the unit bar) and the picture (256 square, with a face, for
// the army menus). Soldier kinds and vehicles ("tank", "assault_vehicle", "camel_rider"); an
// unknown kind gives an empty sprite and a warning. Transparent around the figure; pivot at the
// centre.
Sprite UnitIcon(std::string_view country, std::string_view kind);
Sprite UnitPicture(std::string_view country, std::string_view kind);
// By the content's names: "icon/unit/<country>/<kind>" or "picture/unit/<country>/<kind>".
Sprite UnitArt(std::string_view name);

// Points of a kind's clips in world units from the feet, facing +x (mirror x for the enemy):
// where the templates put their muzzle, grenade and flame objects.
struct SoldierArtPoints {
  Vector2 muzzle;        // the weapon's end in the firing pose (the field gun's muzzle for the crew)
  Vector2 grenadeSpawn;  // the throwing hand at OnThrow (assault)
  Vector2 flameShoot;    // the nozzle while standing and burning (flamethrower)
  std::array<Vector2, 10> flameMove{};  // the nozzle at each OnMoveN frame of "Move" (flamethrower)
};
SoldierArtPoints SoldierPoints(std::string_view kind);

// The kinds and countries that have art of their own.
const std::vector<std::string>& SoldierArtKinds();
const std::vector<std::string>& SoldierArtCountries();

// How many frames have been painted so far, for tests and diagnostics.
int PaintedSoldierFrames();

}  // namespace kw
