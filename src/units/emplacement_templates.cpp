#include "units/emplacement_templates.h"

#include <string>
#include <vector>

#include "combat/bullet_effect.h"
#include "combat/damage.h"
#include "combat/explosive_templates.h"
#include "combat/health.h"
#include "combat/range.h"
#include "combat/range_target.h"
#include "combat/shooting.h"
#include "combat/shot_effect_templates.h"
#include "content/emplacement_footprint.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "units/armored_train.h"
#include "units/art/emplacement_art.h"
#include "units/artillery_cannon.h"
#include "units/building_machinegunner.h"
#include "units/building_rifle.h"
#include "units/vehicle_template_parts.h"
#include "util/fadeout_sprite_renderer.h"

namespace kw {

namespace {

// What one kind's template is made of besides its controller.
struct Values {
  float health;
  float height;  // of the body, from the ground
  float reach;
  float accuracy;
  float damage;
};

// Picture, idle animator, health, body and target: what every fixed weapon has. The body is a
// child, so its layer is the side's while the root's picture and blasts stay where they are.
void AddFixedParts(GameObject& root, const std::string& kind, const Values& v) {
  auto& picture = root.AddComponent<SpriteRenderer>();
  auto& animator = root.AddComponent<Animator>();
  animator.SetController(EmplacementAnimations(kind));
  animator.SetEnabled(false);
  // After the controller, which shows its first state's first frame (the train's is its death).
  picture.SetSprite(EmplacementIdleSprite(kind));
  root.AddComponent<Health>().CurrentHealth = v.health;
  root.AddComponent<RangeTarget>();
  GameObject& body = CreateObject("Body", &root.transform());
  const float width = 2 * EmplacementHalfWidth(kind).value_or(0.5f);
  body.AddComponent<BoxCollider2D>(Vector2{width, v.height}, Vector2{0, v.height / 2});
}

// A weapon's range and damage on `holder`, with aimed fire and its traces when `aimed`.
void AddWeapon(GameObject& holder, const Values& v, bool aimed, Transform* muzzle, int traceProbability) {
  auto& range = holder.AddComponent<Range>();
  range.Distance = v.reach;
  range.Accuracy = v.accuracy;
  holder.AddComponent<Damage>().CurrentDamage = v.damage;
  if (!aimed) return;
  holder.AddComponent<Shooting>();
  auto& effect = holder.AddComponent<BulletEffect>();
  effect.SetWeaponEndPoint(*muzzle);
  effect.SetBulletTracePrefab(BulletTraceTemplateName);
  effect.SetBulletRicochetPrefab(BulletRicochetTemplateName);
  effect.SetBulletTraceProbability(traceProbability);
}

Transform& Point(GameObject& root, const std::string& name, Vector2 at) {
  GameObject& point = CreateObject(name, &root.transform());
  point.transform().SetLocalPosition({at.x, at.y, 0});
  return point.transform();
}

void AddFade(GameObject& root, float before, float duration) {
  auto& fade = root.AddComponent<FadeoutSpriteRenderer>();
  fade.SetDurationBeforeFadeout(before);
  fade.SetFadeoutDuration(duration);
}

template <class Kind>
Kind& AddController(GameObject& root, const std::string& kind) {
  auto& controller = root.AddComponent<Kind>();
  controller.SetDefaultSprite(EmplacementIdleSprite(kind));
  return controller;
}

void BuildArtilleryCannon(GameObject& root) {
  const std::string kind = "artillery_cannon";
  const Values v{400, 1.1f, 10, 100, 60};
  AddFixedParts(root, kind, v);
  AddWeapon(root, v, false, nullptr, 0);
  AddController<ArtilleryCannon>(root, kind).SetCannonExplosionPrefab(ShellExplosionTemplateName);
}

void BuildMachinegunNest(GameObject& root) {
  const std::string kind = "machinegun_nest";
  const Values v{450, 1.0f, 7.5f, 35, 7};
  AddFixedParts(root, kind, v);
  // The nest's own clip fires its Shooting (the "OnShoot" events reach it on the same object).
  AddWeapon(root, v, true, &Point(root, "Muzzle", EmplacementMuzzle(kind)), 20);
  root.AddComponent<AudioSource>();
  AddFade(root, 3, 2);
  AddController<BuildingMachinegunner>(root, kind);
}

void BuildRiflePost(GameObject& root) {
  const std::string kind = "rifle_post";
  const Values v{250, 2.0f, 7, 60, 30};
  AddFixedParts(root, kind, v);
  // The rifle sits on a child, away from the clip's events: the post fires it itself, then plays
  // the shot's sound.
  GameObject& rifle = CreateObject("Rifle", &root.transform());
  AddWeapon(rifle, v, true, &Point(root, "Muzzle", EmplacementMuzzle(kind)), 60);
  AddFade(root, 3, 2);
  AddController<BuildingRifle>(root, kind);
}

void BuildArmouredTrain(GameObject& root) {
  const std::string kind = "armoured_train";
  const Values v{1500, 2.0f, 9, 25, 5};
  AddFixedParts(root, kind, v);
  AddWeapon(root, v, false, nullptr, 0);
  const MachinegunParts machinegun = AddMachinegun(root, TrainMuzzles::Machinegun, 15);
  AddFade(root, 4, 2);

  auto smoke = [&](const std::string& name, Vector2 at) -> GameObject& {
    GameObject& effect = CreateObject(name, &root.transform());
    effect.transform().SetLocalPosition({at.x, at.y, 0});
    effect.AddComponent<SpriteRenderer>().SetSortingOrder(1);
    effect.AddComponent<Animator>().SetController(TrainCannonSmokeAnimations());
    effect.SetActive(false);
    return effect;
  };
  auto& train = AddController<ArmoredTrain>(root, kind);
  train.SetMachinegunMuzzleFlashEffects(machinegun.flashes);
  // The class leans to the enemy; the template fights for whoever places it unturned in the
  // sandbox, as every other placed weapon does (battlefields set the side from their mark).
  train.IsPlayer = true;
  train.SetCannonSmokeEffects(smoke("CannonSmoke1", TrainMuzzles::Cannon1), smoke("CannonSmoke2", TrainMuzzles::Cannon2));
  train.SetCannonExplosionPrefab(ShellExplosionTemplateName);
}

}  // namespace

void RegisterEmplacementTemplates() {
  ObjectTemplates::Register("artillery_cannon", BuildArtilleryCannon);
  ObjectTemplates::Register("machinegun_nest", BuildMachinegunNest);
  ObjectTemplates::Register("rifle_post", BuildRiflePost);
  ObjectTemplates::Register("armoured_train", BuildArmouredTrain);
}

}  // namespace kw
