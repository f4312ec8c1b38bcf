/*
 * Assembles a vehicle's object from its row in the kind table. BuildVehicleTemplate finds the row,
 * AddVehicleParts puts the shared components on the root and its children, and the row's build
 * function then adds weapons and controller, for which the flash and machine gun helpers are
 * meant. VehicleParts carries the kind, the art's points and the engine's audio source from one
 * step to the next.
 */
#include "units/vehicle_template_parts.h"

#include "combat/art/effects_art.h"
#include "combat/bullet_effect.h"
#include "combat/damage.h"
#include "combat/health.h"
#include "combat/movement.h"
#include "combat/range.h"
#include "combat/range_target.h"
#include "combat/shooting.h"
#include "combat/shot_effect_templates.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "units/art/kind_art.h"
#include "units/art/soldier_art.h"
#include "units/art/soldier_look.h"
#include "units/soldier_template_parts.h"
#include "units/unit_kinds.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

namespace {

// Turns the art's pixels into world units: a point at (96, 32) becomes (1.5, 0.5).
constexpr float kPixelsPerUnit = 64;

// The kind's points in the country's shape, read from its art once per country and kind.
const std::map<std::string, Vector2>& PointsOf(std::string_view country, std::string_view kind) {
  // Entries are never removed, and a std::map does not move its elements, so a returned reference
  // stays good when other kinds are added later.
  static std::map<std::string, std::map<std::string, Vector2>, std::less<>> cache;
  const std::string key = std::string(country) + "/" + std::string(kind);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  art::KindArt kindArt;
  art::BuildKindArt(kind, art::CountryLook(country), kindArt);
  std::map<std::string, Vector2> points;
  for (const auto& [name, at] : kindArt.points) points[name] = at / kPixelsPerUnit;
  return cache.emplace(key, std::move(points)).first->second;
}

}  // namespace

Vector2 VehicleParts::Point(const std::string& name) const {
  auto it = points.find(name);
  // An unknown name gives (0, 0), the origin on the ground, with no error, so a part placed by a
  // misspelt name ends up at the vehicle's feet.
  return it == points.end() ? Vector2{} : it->second;
}

std::shared_ptr<const AnimatorController> VehicleClips(std::string_view country, std::string_view kind) {
  // Null for a country without art, so callers have to allow for it.
  return HasSoldierArt(country) ? SoldierAnimations(country, kind) : nullptr;
}

VehicleParts AddVehicleParts(GameObject& root, const VehicleKind& kind, std::string_view country) {
  VehicleParts parts;
  parts.kind = &kind;
  parts.points = PointsOf(country, kind.name);
  root.AddComponent<SpriteRenderer>();
  root.AddComponent<Animator>().SetController(VehicleClips(country, kind.name));
  root.AddComponent<Rigidbody2D>();
  root.AddComponent<Movement>().SlowedByWire = false;
  // A starting figure only: with a unit definition, UnitController::Start passes the value for the
  // unit's level to SetStartHealth.
  root.AddComponent<Health>().CurrentHealth = 1000;
  root.AddComponent<Damage>();
  root.AddComponent<Range>();
  root.AddComponent<RangeTarget>();
  // The wreck stands a while on the field before it fades.
  auto& fade = root.AddComponent<FadeoutSpriteRenderer>();
  fade.SetDurationBeforeFadeout(6);
  fade.SetFadeoutDuration(2);

  GameObject& body = CreateObject("Body", &root.transform());
  // The box is centred on its offset, so half the height puts its bottom at 0: the tank's 0.8
  // gives a centre at 0.4.
  body.AddComponent<BoxCollider2D>(kind.bodySize, Vector2{0, kind.bodySize.y / 2});

  // A child of its own keeps the engine's sound off the root's AudioSource, which belongs to the
  // machine gun.
  GameObject& engine = CreateObject("Engine", &root.transform());
  parts.engineAudioSource = &engine.AddComponent<AudioSource>();
  return parts;
}

GameObject& AddMuzzleFlash(GameObject& root, std::string name, Vector2 at, float scale) {
  GameObject& flash = CreateObject(std::move(name), &root.transform());
  flash.transform().SetLocalPosition(at);
  flash.transform().SetLocalScale({scale, scale, 1});
  auto& renderer = flash.AddComponent<SpriteRenderer>();
  renderer.SetSortingOrder(2);
  // The flash's brightest frame, held while the gun fires.
  const auto flashes = MuzzleFlashAnimations();
  // Tested from the outside in, since front() on an empty list is undefined. Without a frame the
  // flash is still created, just with no sprite.
  if (flashes && !flashes->States().empty() && !flashes->States().front().clip->frames.empty())
    renderer.SetSprite(flashes->States().front().clip->frames.front());
  flash.SetActive(false);
  return flash;
}

MachinegunParts AddMachinegun(GameObject& root, Vector2 muzzle, int traceProbability) {
  // Shooting and AudioSource go on the root because VehicleMachinegun::FindParts looks for them on
  // its owner's object.
  root.AddComponent<Shooting>();
  root.AddComponent<AudioSource>();
  Transform& end = AddSoldierPoint(root, "MachinegunMuzzle", muzzle);
  auto& effect = root.AddComponent<BulletEffect>();
  effect.SetWeaponEndPoint(end);
  effect.SetBulletTracePrefab(BulletTraceTemplateName);
  effect.SetBulletRicochetPrefab(BulletRicochetTemplateName);
  effect.SetBulletTraceProbability(traceProbability);
  // The flash sits at the same point as the bullet effect's end. The caller has to pass the
  // returned pointer on to the gun, because FindParts does not collect flashes.
  return {{&AddMuzzleFlash(root, "MachinegunFlash", muzzle, 0.7f)}};
}

bool BuildVehicleTemplate(GameObject& root, UnitData& unit, std::string_view country, std::string_view kindName) {
  const VehicleKind* kind = FindVehicleKind(kindName);
  // Leaves before anything is added, so a false result means root is untouched.
  if (!kind) return false;
  VehicleParts parts = AddVehicleParts(root, *kind, country);
  // AddVehicleParts leaves unit null, so it has to be set before the kind's build function
  // receives the parts.
  parts.unit = &unit;
  kind->build(root, parts);
  return true;
}

}  // namespace kw
