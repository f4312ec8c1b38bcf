#pragma once
// One soldier as reusable pieces: the body on its skeleton, the uniform and headgear of a country
// (Look), the equipment of a kind (Gear) and a pose. Every clip frame, icon and picture of the
// infantry is one BuildSoldier call, so the kinds and countries share their pieces.
//
// The skeleton lives in hip space: the hip at the origin, y up, the soldier facing +x, figure
// pixels (64 to a world unit; a soldier stands about 60 tall). BuildSoldier grounds the result:
// its lowest point rests on y = 0, the feet's line.
#include <optional>

#include "units/art/figure.h"
#include "units/art/soldier_look.h"
#include "units/art/weapons.h"

namespace kw::art {

inline constexpr float kThigh = 12.5f, kShin = 12.5f;
inline constexpr float kUpperArm = 10.5f, kForearm = 9.8f;
inline constexpr float kHeadRadius = 6.0f;

enum class BackItem { None, Pack, FlameTanks };

struct Gear {
  WeaponKind weapon = WeaponKind::Rifle;
  BackItem back = BackItem::Pack;
  bool grenades = false;  // stick grenades in the belt and a bag at the hip
  bool pouches = true;    // ammunition pouches on the belt
};

struct LegPose {
  float thigh = 0;  // degrees from straight down, + forward
  float knee = 4;   // bend; the shin turns back from the thigh by this much
  float foot = 0;   // pitch of the boot, + toe up
};

struct Pose {
  float lean = 0;      // torso from upright, degrees, + forward
  float headTilt = 0;  // head on the torso, + chin down
  float farShoulder = 0;  // the far shoulder brought forward (a bladed stance, aiming)
  LegPose nearLeg, farLeg;
  // The weapon: its grip (rear hand) in hip space and its angle, + muzzle up.
  Vector2 weaponAt{8, 8};
  float weaponAngle = 0;
  WeaponState weaponState;
  // Dropped: the weapon lies on the ground at weaponAt (feet space, after grounding) instead.
  bool weaponDropped = false;
  bool weaponHidden = false;
  // Hand targets in hip space; unset hands hold the weapon's grips.
  std::optional<Vector2> nearHand, farHand;
  bool nearElbowUp = false, farElbowUp = false;
  // Something held in the near hand (a grenade, a shell, a magazine).
  enum class Held { None, StickGrenade, Magazine, Drum, Shell, Belt } held = Held::None;
  float heldAngle = 0;
  // The whole body turned about a point of hip space (a fall), + forward.
  float bodyAngle = 0;
  Vector2 bodyPivot{0, -28};
  bool ground = true;  // rest the lowest point on the feet's line
  bool groundLegs = false;  // rest the legs on it instead (a body lying flat sinks into the mud)
  // The face: expression of pain or coughing, and the eyes shut.
  bool eyesShut = false;
  bool mouthOpen = false;
};

struct SoldierParts {
  Gear gear;
  float scaleDetail = 1;  // > 1 for icons and pictures: faces get a mouth, uniforms their seams
};

// Builds the soldier into f, grounded, translated by offset (feet space). Marks: "muzzle",
// "nearHand", "farHand", "head", "nozzle" (flame lance), "held".
void BuildSoldier(Figure& f, const Look& look, const SoldierParts& parts, const Pose& pose, Vector2 offset = {});

// Ready-made leg poses.
LegPose Stand(float thigh = 0);
// The two legs at a phase of a walking stride (0..1); stride scales the swing.
void WalkLegs(Pose& pose, float phase, float stride = 1, float bend = 1);
// Kneeling on the far knee, the near foot forward.
void KneelLegs(Pose& pose);

}  // namespace kw::art
