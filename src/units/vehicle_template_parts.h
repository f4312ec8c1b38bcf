#pragma once
// What every vehicle template is made of, so each kind's template adds only its own weapons and
// controller: picture and animator on the root, a kinematic body, movement (wire does not slow
// a vehicle), health, weapon damage, range, the target marker and a wreck that lingers before
// it fades; the hull's collider on a child (what wires, win lines and blasts touch; trenches let
// it through, they take only soldiers); the engine's own audio source on a child. Below it, the
// helpers the kinds build their parts with.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace kw {

class AudioSource;
class Transform;
class UnitData;
struct VehicleKind;

struct VehicleParts {
  UnitData* unit = nullptr;
  const VehicleKind* kind = nullptr;
  // Points of the kind's art in world units from the ground, facing +x: "muzzle", "cannon",
  // "grenade" where the kind has them.
  std::map<std::string, Vector2> points;
  AudioSource* engineAudioSource = nullptr;
  Vector2 Point(const std::string& name) const;
};

// Builds the shared parts for the kind in the country's paint.
VehicleParts AddVehicleParts(GameObject& root, const VehicleKind& kind, std::string_view country);

// The vehicle's painted clips in a country's paint (painted on first use).
std::shared_ptr<const AnimatorController> VehicleClips(std::string_view country, std::string_view kind);

// A muzzle flash at a point of the art, inactive: the machine gun shows it while it fires.
GameObject& AddMuzzleFlash(GameObject& root, std::string name, Vector2 at, float scale = 1);

// The machine gun: aimed fire through a Shooting component, a share of its shots leaving a
// trace from the muzzle, its flash and the looping sound's own audio source (on the root).
struct MachinegunParts {
  std::vector<GameObject*> flashes;
};
MachinegunParts AddMachinegun(GameObject& root, Vector2 muzzle, int traceProbability);

// Builds a vehicle of the kind onto root; false, with nothing built, for a kind no vehicle row holds.
bool BuildVehicleTemplate(GameObject& root, UnitData& unit, std::string_view country, std::string_view kind);

}  // namespace kw
