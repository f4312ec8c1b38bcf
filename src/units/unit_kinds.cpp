#include "units/unit_kinds.h"

#include <algorithm>

#include "units/art/kind_art.h"
#include "units/soldier_artillery_controller.h"
#include "units/soldier_assault_controller.h"
#include "units/soldier_flamethrower_controller.h"
#include "units/soldier_machinegunner_controller.h"
#include "units/soldier_rifleman_controller.h"
#include "units/soldier_sentry_controller.h"

namespace kw {

namespace {

using Sound = AudioManager::SoundFX::Sound;

// Every soldier stands, walks and dies; a kind whose walk carries events of its own names "Move"
// among its own clips.
std::vector<ClipNeeds> WithCommonClips(std::vector<ClipNeeds> own, bool moveHasOwnEvents = false) {
  std::vector<ClipNeeds> clips = {{"Idle", {}}, {"Death", {}}, {"DeathRetreat", {}}, {"DeathGas", {}}, {"DeathFire", {}}};
  if (!moveHasOwnEvents) clips.insert(clips.begin() + 1, {"Move", {}});
  clips.insert(clips.end(), own.begin(), own.end());
  return clips;
}

}  // namespace

const std::vector<SoldierKind>& SoldierKinds() {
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
  return it == kinds.end() ? nullptr : &*it;
}

bool IsBuiltUnitKind(std::string_view kind) { return FindSoldierKind(kind) != nullptr; }

bool IsUnitKind(std::string_view kind) {
  return IsBuiltUnitKind(kind) || std::find(LaterUnitKinds.begin(), LaterUnitKinds.end(), kind) != LaterUnitKinds.end();
}

bool SplitUnitTemplateName(std::string_view name, std::string_view& country, std::string_view& kind) {
  constexpr std::string_view prefix = "unit/";
  if (!name.starts_with(prefix)) return false;
  std::string_view rest = name.substr(prefix.size());
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos || slash == 0) return false;
  country = rest.substr(0, slash);
  kind = rest.substr(slash + 1);
  return !kind.empty() && kind.find('/') == std::string_view::npos;
}

}  // namespace kw
