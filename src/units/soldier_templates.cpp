/*
 * Turns a game object into a soldier of a given kind. The shared parts go on first and are then
 * handed to one builder per kind, which adds the weapon, extra child points and controller. Four
 * kinds share a helper for bullet fire, and one function template sets up the controllers. Points
 * on the body come from a cache filled from the art. Controllers look up their neighbours in
 * Awake, so the builders add audio sources and the second range before the controller.
 */
#include "units/soldier_templates.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "combat/area_damage.h"
#include "combat/art/effects_art.h"
#include "combat/bullet_effect.h"
#include "combat/explosive_templates.h"
#include "combat/range.h"
#include "combat/shooting.h"
#include "combat/shot_effect_templates.h"
#include "content/template_names.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "units/art/soldier_art.h"
#include "units/soldier_artillery_controller.h"
#include "units/soldier_assault_controller.h"
#include "units/soldier_flamethrower_controller.h"
#include "units/soldier_machinegunner_controller.h"
#include "units/soldier_rifleman_controller.h"
#include "units/soldier_sentry_controller.h"
#include "units/soldier_template_parts.h"

namespace kw {

namespace {

using Sound = AudioManager::SoundFX::Sound;

// The flame's reach from the nozzle and its height, as the painted jet shows it.
constexpr Vector2 FlameAreaSize{2.4f, 0.5f};

// Aimed fire: the Shooting component answers the firing clip's OnShoot frames; a share of the
// shots shows a trace (fewer for the quick-firing weapons, so a long burst stays readable).
void AddAimedFire(GameObject& root, const SoldierParts& parts, int traceProbability) {
  root.AddComponent<Shooting>();
  auto& effect = root.AddComponent<BulletEffect>();
  // The muzzle pointer is dereferenced, so the shared parts must have been added already.
  effect.SetWeaponEndPoint(*parts.muzzle);
  effect.SetBulletTracePrefab(BulletTraceTemplateName);
  effect.SetBulletRicochetPrefab(BulletRicochetTemplateName);
  effect.SetBulletTraceProbability(traceProbability);
}

// Returns the concrete type, so a builder can go on to settings that belong to one kind, such as
// the aim duration or the grenade.
template <class Controller>
Controller& AddController(GameObject& root, UnitData& unit, const SoldierParts& parts, Sound sound) {
  auto& controller = root.AddComponent<Controller>();
  // Kept as a pointer, so the unit definition must outlive the soldier.
  controller.unitData = &unit;
  controller.shootSound = sound;
  controller.fireDeathEffect = parts.fireDeathEffect;
  return controller;
}

// Where a kind's muzzle, hand and nozzle are: worked out from its art once per kind.
const SoldierArtPoints& PointsOf(std::string_view kind) {
  // The transparent comparator lets find take a string_view directly; a std::string is made just
  // for a new entry.
  static std::map<std::string, SoldierArtPoints, std::less<>> points;
  auto it = points.find(kind);
  if (it == points.end()) it = points.emplace(std::string(kind), SoldierPoints(kind)).first;
  // Map entries do not move when others are added, so the returned reference stays valid.
  return it->second;
}

// The position is relative to the root, so the point turns with the soldier when he faces left.
Transform& AddPoint(GameObject& root, std::string name, Vector2 at) {
  GameObject& point = CreateObject(std::move(name), &root.transform());
  point.transform().SetLocalPosition(at);
  return point.transform();
}

void BuildRifleman(GameObject& root, UnitData& unit, const SoldierParts& parts) {
  AddAimedFire(root, parts, 40);
  // Aim and the 1.2 s clip make about fifteen aimed rounds a minute.
  AddController<SoldierRiflemanController>(root, unit, parts, Sound::StandardRifle).SetApproxAimDuration(2.8f);
}

void BuildAssault(GameObject& root, UnitData& unit, const SoldierParts& parts) {
  AddAimedFire(root, parts, 25);
  root.AddComponent<AudioSource>();
  Transform& hand = AddPoint(root, "GrenadeSpawnPoint", PointsOf("assault").grenadeSpawn);
  auto& trooper = AddController<SoldierAssaultController>(root, unit, parts, Sound::AssaultRifle);
  trooper.SetGrenadePrefab(GrenadeTemplateName);
  trooper.SetGrenadeSpawnPoint(hand);
}

void BuildMachinegunner(GameObject& root, UnitData& unit, const SoldierParts& parts) {
  AddAimedFire(root, parts, 15);
  // The controller's Awake fetches this source from the same object to loop the gunfire; it skips
  // the sound when there is none.
  root.AddComponent<AudioSource>();
  AddController<SoldierMachinegunnerController>(root, unit, parts, Sound::Machinegun);
}

void BuildSentry(GameObject& root, UnitData& unit, const SoldierParts& parts) {
  AddAimedFire(root, parts, 20);
  root.AddComponent<AudioSource>();
  // The inner reach: set from the main range at the first frame.
  CreateObject("ShootAndStandStillRange", &root.transform()).AddComponent<Range>();
  // The sentry's Awake tells the two ranges apart: the one from the shared parts on the root is
  // the main reach, the one on the child the inner reach.
  AddController<SoldierSentryController>(root, unit, parts, Sound::Machinegun);
}

void BuildFlamethrower(GameObject& root, UnitData& unit, const SoldierParts& parts) {
  root.AddComponent<AudioSource>();
  const SoldierArtPoints& points = PointsOf("flamethrower");
  Transform& shootPosition = AddPoint(root, "FireEffectShootPosition", points.flameShoot);
  std::array<Transform*, SoldierFlamethrowerController::MovePositionCount> movePositions{};
  // Names count from 1 and the array from 0, so flameMove[0] becomes FireEffectMovePosition1.
  for (size_t i = 0; i < movePositions.size(); ++i)
    movePositions[i] = &AddPoint(root, "FireEffectMovePosition" + std::to_string(i + 1), points.flameMove[i]);

  // The jet starts at its pivot, the nozzle; the damage area covers it.
  GameObject& flame = CreateObject("FireEffect", &root.transform());
  flame.transform().SetLocalPosition(points.flameShoot);
  flame.AddComponent<SpriteRenderer>().SetSortingOrder(1);
  flame.AddComponent<Animator>().SetController(FlameJetAnimations());
  flame.SetLayer(GameManager::DamageAreaLayer);
  // Half the width as offset puts the box's near edge on the nozzle: with 2.4 by 0.5 the centre is
  // at 1.2, and the box covers 0 to 2.4 ahead and 0.25 above and below.
  flame.AddComponent<BoxCollider2D>(FlameAreaSize, Vector2{FlameAreaSize.x / 2, 0}, true);
  flame.AddComponent<AreaDamage>().DamageType = Damage::Type::Fire;
  // Left inactive, so the jet neither shows nor burns until it is switched on.
  flame.SetActive(false);

  auto& controller = AddController<SoldierFlamethrowerController>(root, unit, parts, Sound::Flamethrower);
  controller.SetFireEffect(flame);
  controller.SetFireEffectShootPosition(shootPosition);
  controller.SetFireEffectMovePositions(movePositions);
}

// The crew gets no Shooting component, unlike the aimed-fire kinds; the controller is given the
// shell explosion's template instead.
void BuildFieldGunCrew(GameObject& root, UnitData& unit, const SoldierParts& parts) {
  // The gun's report; the shell's own blast sounds where it lands.
  auto& crew = AddController<SoldierArtilleryController>(root, unit, parts, Sound::SmallExplosion);
  crew.SetApproxAimDuration(2.5f);
  crew.SetWaitBeforeExplodeDuration(1.2f);
  crew.SetCannonExplosionPrefab(ShellExplosionTemplateName);
}

}  // namespace

bool BuildSoldierTemplate(GameObject& root, UnitData& unit, std::string_view country, std::string_view kind) {
  if (!IsSoldierKind(kind)) return false;
  // The clips are null for a country without art; the animator then gets a null controller and the
  // rest is still built.
  SoldierParts parts = AddSoldierParts(root, SoldierClips(country, kind), PointsOf(kind).muzzle);
  // These names must keep in step with those IsSoldierKind accepts; a new kind needs its own
  // branch to get a weapon and a controller.
  if (kind == "rifleman") BuildRifleman(root, unit, parts);
  else if (kind == "assault") BuildAssault(root, unit, parts);
  else if (kind == "machinegunner") BuildMachinegunner(root, unit, parts);
  else if (kind == "sentry") BuildSentry(root, unit, parts);
  else if (kind == "flamethrower") BuildFlamethrower(root, unit, parts);
  else if (kind == "field_gun_crew") BuildFieldGunCrew(root, unit, parts);
  return true;
}

}  // namespace kw
