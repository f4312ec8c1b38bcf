#pragma once
// The weapons as pieces: each drawn in its own space (the rear grip at the origin, +x toward the
// muzzle, y up) with the points the hands and effects attach to.
#include "units/art/figure.h"
#include "units/art/soldier_look.h"

namespace kw::art {

enum class WeaponKind { None, Rifle, Smg, LightMg, HeavyMg, FlameLance };

struct WeaponGeometry {
  Vector2 rearGrip;  // the trigger hand
  Vector2 foreGrip;  // the supporting hand
  Vector2 muzzle;    // where the flash and the shot leave
  Vector2 bolt;      // the hand working the action
};

const WeaponGeometry& Geometry(WeaponKind kind);

struct WeaponState {
  float flash = 0;   // muzzle flash, 0..1 (its size)
  int flashSeed = 0; // which of the flash shapes
  float smoke = 0;   // a puff of smoke at the muzzle, 0..1 (faded as it grows)
  float bolt = 0;    // the bolt drawn back, 0..1
  bool magazineOut = false;
  bool pilotFlame = true;  // the lance's small flame at the nozzle
};

// Draws the weapon placed by xf. Marks "muzzle".
void DrawWeapon(Figure& f, WeaponKind kind, const Look& look, const Xf& xf, const WeaponState& state);

// A muzzle flash at p pointing along degrees (0 = +x), size 0..1, and the smoke beside it.
void DrawMuzzleFlash(Figure& f, Vector2 p, float degrees, float size, int seed);
void DrawMuzzleSmoke(Figure& f, Vector2 p, float amount);

// Small things held in the hand: a stick grenade, a magazine, a shell, all centred on the origin.
void DrawStickGrenade(Figure& f, const Xf& xf);
void DrawMagazine(Figure& f, const Xf& xf, bool drum);
void DrawShell(Figure& f, const Xf& xf);

}  // namespace kw::art
