/*
 * Builds grenades, explosions, mines, barrels and wire out of components and tuning numbers.
 * RegisterExplosiveTemplates ties each name to a builder, which fills the root object it is
 * handed. BlastArea is shared by explosions, mines and barrels; ChargeBlast wraps it in an
 * inactive child for charges that wait to go off. The builders only author values: components look
 * each other up when they wake, after the build, which is why Explosion can be added before the
 * DebrisFlight it needs.
 */
#include "combat/explosive_templates.h"

#include <vector>

#include "combat/area_damage.h"
#include "combat/art/explosives_art.h"
#include "combat/barbed_wire.h"
#include "combat/blast_litter.h"
#include "combat/debris_flight.h"
#include "combat/explosion.h"
#include "combat/explosive_barrel.h"
#include "combat/grenade.h"
#include "combat/health.h"
#include "combat/mine.h"
#include "combat/trigger_layer_filter.h"
#include "core/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "util/fadeout_sprite_renderer.h"
#include "world/terrain_layout.h"

namespace kw {

namespace {

using Sound = AudioManager::SoundFX::Sound;

// Craters lie on the ground above the trenches' ditches, under everything standing.
constexpr int CraterOrder = terrain::order::GroundShade + 8;
// Thrown things fly over the soldiers.
constexpr int FlyingOrder = 3;
// Areas rise this far above the point of the blast, into the bodies around it.
constexpr float AreaLift = 0.35f;

LayerMask Sides() { return LayerMask::Layer(GameManager::PlayerLayer) | LayerMask::Layer(GameManager::EnemyLayer); }
LayerMask Everything() { return Sides() | LayerMask::Layer(GameManager::ProximityLayer); }

struct DebrisThrow {
  Vector2 landing;
  float height;
};

// What sets one explosion size apart from another. The index of a throw in debris also picks its
// sprite, so reordering the list changes which piece flies where.
struct BlastLook {
  BlastSize size;
  float radius;
  float damage;
  float craterScale;
  std::vector<DebrisThrow> debris;
};

// A crater made for one owner, unlike those taken from the litter. It stays inactive until the
// owner shows it, so a fade set to run on start waits for that moment.
GameObject& Crater(Transform& parent, int variant, float scale) {
  GameObject& crater = CreateObject("Crater" + std::to_string(variant), &parent);
  crater.transform().SetLocalScale({scale, scale, 1});
  auto& sr = crater.AddComponent<SpriteRenderer>();
  sr.SetSprite(CraterSprite(variant));
  sr.SetSortingOrder(CraterOrder);
  crater.SetActive(false);
  return crater;
}

// An explosion's crater, from the scene's litter: a blast is made every few frames.
GameObject& LitterCrater(Transform& parent, int variant, float scale) {
  GameObject& crater = BlastLitter::Get().Take("Crater" + std::to_string(variant), parent);
  // The litter is asked by variant only, yet small blasts want scale 0.8 and shells 1.2, so the
  // scale is set on each take.
  crater.transform().SetLocalScale({scale, scale, 1});
  auto& sr = *crater.GetComponent<SpriteRenderer>();
  sr.SetSprite(CraterSprite(variant));
  sr.SetSortingOrder(CraterOrder);
  return crater;
}

// An explosion's damage area: a trigger circle with damage on start.
AreaDamage& BlastArea(GameObject& object, float radius, float damage, LayerMask layers) {
  object.SetLayer(GameManager::DamageAreaLayer);
  // With AreaLift at 0.35 a radius of 1.4 reaches from 1.05 below the blast point to 1.75 above
  // it.
  object.AddComponent<CircleCollider2D>(radius, Vector2{0, AreaLift}, true);
  auto& area = object.AddComponent<AreaDamage>();
  area.SetDamageOnStart(true);
  area.CurrentDamage = damage;
  area.DamageType = Damage::Type::Normal;
  area.LayerMasks = layers;
  return area;
}

void BuildExplosion(GameObject& root, const BlastLook& look) {
  root.AddComponent<SpriteRenderer>();
  root.AddComponent<Animator>().SetController(ExplosionAnimations(look.size));
  // Unit blasts set their own layers; the template's hit both sides and the obstacles.
  BlastArea(root, look.radius, look.damage, Everything());
  auto& explosion = root.AddComponent<Explosion>();
  explosion.SetCraters(3, look.craterScale, LitterCrater);
  auto& flight = root.AddComponent<DebrisFlight>();
  for (size_t i = 0; i < look.debris.size(); ++i)
    flight.AddPiece(DebrisSprite(static_cast<int>(i)), FlyingOrder, {0, 0.3f, 0}, look.debris[i].landing,
                    look.debris[i].height);
  explosion.SetExplosionSound(Sound::StandardExplosion);
}

// The layers to hit are left to the thrower. At speed 5 a target 10 units away means a flight of 2
// seconds.
void BuildGrenade(GameObject& root) {
  auto& sr = root.AddComponent<SpriteRenderer>();
  sr.SetSprite(GrenadeSprite());
  sr.SetSortingOrder(FlyingOrder);
  auto& grenade = root.AddComponent<Grenade>();
  grenade.SetBaseJumpPower(1.2f);
  grenade.SetSpeed(5);
  grenade.SetExplosionPrefab(SmallExplosionTemplateName);
}

// A charge's own blast: an inactive child that hits both sides and the obstacles once.
GameObject& ChargeBlast(GameObject& root, float radius, float damage) {
  GameObject& blast = CreateObject("Blast", &root.transform());
  BlastArea(blast, radius, damage, Everything());
  // Damage on start waits for activation, so nothing is hit until SetOffCharge switches this child
  // on.
  blast.SetActive(false);
  return blast;
}

void BuildMine(GameObject& root) {
  root.SetLayer(GameManager::ProximityLayer);
  root.AddComponent<SpriteRenderer>();
  root.AddComponent<Animator>().SetController(MineAnimations());
  // Health copies this into MaxHealth when it wakes, so 20 is both the starting and the full
  // value.
  root.AddComponent<Health>().CurrentHealth = 20;
  // Centred 0.45 up and 0.5 high, the trigger spans 0.2 to 0.7 above the mine's origin.
  root.AddComponent<BoxCollider2D>(Vector2{0.7f, 0.5f}, Vector2{0, 0.45f}, true);
  // Whoever treads on it first, of either side.
  root.AddComponent<TriggerLayerFilter>().LayerMasks = Sides();
  auto& mine = root.AddComponent<Mine>();
  mine.SetAreaDamage(ChargeBlast(root, 1.3f, 150));
  GameObject& crater = Crater(root.transform(), 1, 1.0f);
  auto& fade = crater.AddComponent<FadeoutSpriteRenderer>();
  fade.SetFadeoutOnStart(true);
  // Same times as an explosion's crater: 8 seconds held and 4 fading, 12 in all.
  fade.SetDurationBeforeFadeout(Explosion::CraterHoldSeconds);
  fade.SetFadeoutDuration(Explosion::CraterFadeSeconds);
  mine.SetBombCrater(crater);
}

void BuildExplosiveBarrel(GameObject& root) {
  root.SetLayer(GameManager::ProximityLayer);
  root.AddComponent<SpriteRenderer>();
  root.AddComponent<Animator>().SetController(ExplosiveBarrelAnimations());
  root.AddComponent<Health>().CurrentHealth = 40;
  // Unlike the mine's box this one is not made a trigger; it rises from the ground, 0 to 0.7.
  root.AddComponent<BoxCollider2D>(Vector2{0.5f, 0.7f}, Vector2{0, 0.35f});
  root.AddComponent<ExplosiveBarrel>().SetAreaDamage(ChargeBlast(root, 1.7f, 120));
}

// A belt of wire two coils deep; the box covers the ground between the coils.
void BuildBarbedWire(GameObject& root) {
  root.AddComponent<SpriteRenderer>().SetSprite(BarbedWireSprite());
  root.AddComponent<Health>().CurrentHealth = 120;
  GameObject& back = CreateObject("BackCoil", &root.transform());
  back.transform().SetLocalPosition({0.12f, 1.0f, 0});
  back.AddComponent<SpriteRenderer>().SetSprite(BarbedWireSprite());
  // The wire's only collider sits on this child while its Health is on the root: Health::Above
  // climbs the parents, so a hit here wears down the whole belt. The box spans 0.3 to 1.8 above
  // the root.
  GameObject& entanglement = CreateObject("Entanglement", &root.transform());
  entanglement.SetLayer(GameManager::ProximityLayer);
  entanglement.transform().SetLocalPosition({0, 1.05f, 0});
  entanglement.AddComponent<BoxCollider2D>(Vector2{1.8f, 1.5f}, Vector2{}, true);
  entanglement.AddComponent<TriggerLayerFilter>().LayerMasks = Sides();
  root.AddComponent<BarbedWire>().SetDeathSprite(BarbedWireCutSprite());
}

}  // namespace

void RegisterExplosiveTemplates() {
  // Each look gives size, radius, damage and crater scale, then a landing point and height per
  // debris piece: three for a small blast, five for a shell's.
  const BlastLook small{BlastSize::Small, 1.0f, 55, 0.8f, {{{-0.9f, -0.2f}, 0.9f}, {{0.75f, 0.25f}, 1.1f}, {{0.3f, -0.45f}, 0.7f}}};
  const BlastLook shell{BlastSize::Large, 1.4f, 60, 1.2f,
                        {{{-1.3f, -0.3f}, 1.3f}, {{1.1f, 0.35f}, 1.6f}, {{0.4f, -0.55f}, 1.0f}, {{-0.6f, 0.5f}, 1.8f},
                         {{1.5f, -0.1f}, 1.1f}}};
  // The looks are captured by copy because the builders run later, when these locals no longer
  // exist.
  ObjectTemplates::Register(SmallExplosionTemplateName, [small](GameObject& root) { BuildExplosion(root, small); });
  ObjectTemplates::Register(ShellExplosionTemplateName, [shell](GameObject& root) { BuildExplosion(root, shell); });
  ObjectTemplates::Register(GrenadeTemplateName, BuildGrenade);
  ObjectTemplates::Register(MineTemplateName, BuildMine);
  ObjectTemplates::Register(ExplosiveBarrelTemplateName, BuildExplosiveBarrel);
  ObjectTemplates::Register(BarbedWireTemplateName, BuildBarbedWire);
}

}  // namespace kw
