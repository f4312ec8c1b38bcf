/*
 * Holds one table of soldier kinds and one of vehicle kinds, and finds their rows by name. A row
 * ties the name used in content to the function that builds the kind, the function that describes
 * its art, and the clips and events its controller needs. The tables are built on first use and
 * handed out as const, so pointers to rows stay valid while the program runs. Lookups that cover
 * both tables try soldiers first, so a name shared by both would hide the vehicle.
 */
#include "units/unit_kinds.h"

#include <algorithm>

#include "units/art/kind_art.h"
#include "units/soldier_artillery_controller.h"
#include "units/soldier_assault_controller.h"
#include "units/soldier_flamethrower_controller.h"
#include "units/soldier_machinegunner_controller.h"
#include "units/soldier_rifleman_controller.h"
#include "units/soldier_sentry_controller.h"
#include "units/assault_vehicle_controller.h"
#include "units/camel_controller.h"
#include "units/tank_controller.h"

namespace kw {

namespace {

using Sound = AudioManager::SoundFX::Sound;

// Every soldier stands, walks and dies; a kind whose walk carries events of its own names "Move"
// among its own clips.
std::vector<ClipNeeds> WithCommonClips(std::vector<ClipNeeds> own, bool moveHasOwnEvents = false) {
  // The kind's own clips go after the common ones: the rifleman ends up with Idle, Move, Death,
  // DeathRetreat, DeathGas, DeathFire and Shoot. The flamethrower passes true because his own list
  // has a Move with events; otherwise Move would appear twice, once without events.
  std::vector<ClipNeeds> clips = {{"Idle", {}}, {"Death", {}}, {"DeathRetreat", {}}, {"DeathGas", {}}, {"DeathFire", {}}};
  if (!moveHasOwnEvents) clips.insert(clips.begin() + 1, {"Move", {}});
  clips.insert(clips.end(), own.begin(), own.end());
  return clips;
}

}  // namespace

const std::vector<SoldierKind>& SoldierKinds() {
  // The rows keep string_views of names, clips and events, so these have to be literals or other
  // text that outlives the table.
  static const std::vector<SoldierKind> kinds = {
      {"rifleman", SoldierRiflemanController::BuildTemplate, art::RiflemanArt,
       WithCommonClips({{"Shoot", {"OnAim", "OnShoot", "OnReloadFinished"}}}), Sound::StandardRifle},
      {"assault", SoldierAssaultController::BuildTemplate, art::AssaultArt,
       WithCommonClips({{"Shoot", {"OnShoot"}}, {"Throw", {"OnThrow"}}, {"Reload", {}}}), Sound::AssaultRifle},
      {"machinegunner", SoldierMachinegunnerController::BuildTemplate, art::MachinegunnerArt,
       WithCommonClips({{"Shoot", {"OnShoot"}}, {"Reload", {}}}), Sound::Machinegun},
      // The sentry's clips have no events of his own, but without OnShoot he would never hurt.
      {"sentry", SoldierSentryController::BuildTemplate, art::SentryArt,
       WithCommonClips({{"ShootAndMove", {"OnShoot"}}, {"Shoot", {"OnShoot"}}}), Sound::Machinegun},
      {"flamethrower", SoldierFlamethrowerController::BuildTemplate, art::FlamethrowerArt,
       WithCommonClips({{"Move",
                         {"OnMove1", "OnMove2", "OnMove3", "OnMove4", "OnMove5", "OnMove6", "OnMove7", "OnMove8",
                          "OnMove9", "OnMove10"}},
                        {"Shoot", {}}},
                       true),
       Sound::Flamethrower},
      // The gun's report; the shell's own blast sounds where it lands.
      {"field_gun_crew", SoldierArtilleryController::BuildTemplate, art::FieldGunCrewArt,
       WithCommonClips({{"Shoot", {"OnAim", "OnShoot"}}}), Sound::SmallExplosion},
  };
  return kinds;
}

const SoldierKind* FindSoldierKind(std::string_view name) {
  const auto& kinds = SoldierKinds();
  auto it = std::find_if(kinds.begin(), kinds.end(), [&](const SoldierKind& k) { return k.name == name; });
  // Points into the static table, so the caller must not delete it and may keep it.
  return it == kinds.end() ? nullptr : &*it;
}

const std::vector<VehicleKind>& VehicleKinds() {
  // Vehicles list their clips in full instead of using WithCommonClips, which would demand an Idle
  // and death clips that they do not all have.
  static const std::vector<VehicleKind> kinds = {
      // The tank only drives and dies in clips; it stands by stopping its animator.
      {"tank", TankController::BuildTemplate, art::TankArt, {{"Move", {}}, {"Death", {}}}, {2.0f, 0.8f}},
      {"assault_vehicle", AssaultVehicleController::BuildTemplate, art::AssaultVehicleArt,
       {{"Move", {}}, {"Throw", {"OnThrow"}}, {"Death", {}}}, {1.4f, 0.7f}},
      {"camel_rider", CamelController::BuildTemplate, art::CamelRiderArt,
       {{"Move", {}}, {"Shoot", {"OnAim", "OnShoot", "OnReloadFinished"}}, {"Death", {}}, {"DeathGas", {}},
        {"DeathFire", {}}},
       {0.9f, 1.5f}},
  };
  return kinds;
}

const VehicleKind* FindVehicleKind(std::string_view name) {
  const auto& kinds = VehicleKinds();
  auto it = std::find_if(kinds.begin(), kinds.end(), [&](const VehicleKind& k) { return k.name == name; });
  return it == kinds.end() ? nullptr : &*it;
}

bool IsBuiltUnitKind(std::string_view kind) { return FindSoldierKind(kind) || FindVehicleKind(kind); }

const std::vector<ClipNeeds>* ClipNeedsOf(std::string_view kind) {
  if (const SoldierKind* soldier = FindSoldierKind(kind)) return &soldier->clips;
  // Reached only when no soldier row matches. The result points into the row itself, so a kind
  // that needs no events still gives a list, and null means only that the kind is unknown.
  if (const VehicleKind* vehicle = FindVehicleKind(kind)) return &vehicle->clips;
  return nullptr;
}

// For "unit/x/tank" the rest is "x/tank", the slash is at 1, and the results are "x" and "tank".
// Both are views into name, so they must not outlive its text.
bool SplitUnitTemplateName(std::string_view name, std::string_view& country, std::string_view& kind) {
  constexpr std::string_view prefix = "unit/";
  if (!name.starts_with(prefix)) return false;
  std::string_view rest = name.substr(prefix.size());
  const size_t slash = rest.find('/');
  // Refuses "unit/tank", which has no second slash, and "unit//tank", whose country is empty.
  if (slash == std::string_view::npos || slash == 0) return false;
  country = rest.substr(0, slash);
  kind = rest.substr(slash + 1);
  // The outputs are already written here even if the answer is false: "unit/x/a/b" leaves "a/b" in
  // kind. Callers should read them only after true.
  return !kind.empty() && kind.find('/') == std::string_view::npos;
}

}  // namespace kw
