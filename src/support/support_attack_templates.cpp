/*
 * Builds the object tree of each support attack from its row and registers the builders under
 * their template names. Both builders start with BuildMarker, then hang the inactive payload under
 * the root and tie it to the marker's OnPlaced: a strike gets StartAttack, a cloud has its object
 * switched on. Everything is built as the player's, and SetSupportAttackSide afterwards retargets
 * the damage and turns the root for the side that owns it.
 */
#include "support/support_attack_templates.h"

#include <cmath>
#include <string>

#include "combat/area_damage.h"
#include "combat/explosion.h"
#include "combat/explosive_templates.h"
#include "content/content_catalog.h"
#include "content/support_attack_data.h"
#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprite/sprite_renderer.h"
#include "support/art/support_attack_art.h"
#include "support/artillery_strike.h"
#include "support/draggable.h"
#include "support/gas_attack.h"
#include "support/support_attack_kinds.h"
#include "support/support_attack_ui.h"
#include "world/terrain_layout.h"

namespace kw {

namespace {

constexpr float kPi = 3.14159265f;

// Sorting orders: the outline on the ground above craters and trenches, the gas over the
// soldiers in it, shells in flight and the marker's signs above everything but the weather.
constexpr int ImpactAreaOrder = terrain::order::GroundShade + 12;
constexpr int GasCloudOrder = 20;
// One above the cloud, so the puffs show against its body.
constexpr int GasPuffOrder = 21;
constexpr int ShellOrder = 30;
constexpr int IconOrder = 40;
constexpr int WarningOrder = 41;

// Takes the attack's owner and returns the layer it hurts: true, the player's attack, gives
// EnemyLayer.
LayerMask SideLayer(bool isPlayer) { return LayerMask::Layer(isPlayer ? GameManager::EnemyLayer : GameManager::PlayerLayer); }

SpriteRenderer& Picture(const char* name, Transform& parent, const Sprite& sprite, int order, Vector3 local = {}) {
  GameObject& o = CreateObject(name, &parent);
  o.transform().SetLocalPosition(local);
  auto& sr = o.AddComponent<SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingOrder(order);
  return sr;
}

// The marker's parts, common to every attack.
Draggable& BuildMarker(GameObject& root, std::string_view templateName, Vector2 area) {
  auto& draggable = root.AddComponent<Draggable>();
  draggable.SetLockedOnYAxis(true);
  SpriteRenderer& outline = Picture("ImpactArea", root.transform(), ImpactAreaSprite(area), ImpactAreaOrder);
  SpriteRenderer& icon = Picture("Icon", root.transform(), SupportAttackIcon(templateName), IconOrder);
  SpriteRenderer& warning =
      Picture("EnemyWarningIcon", root.transform(), EnemyWarningSprite(), WarningOrder, {0, 1.35f, 0});
  root.AddComponent<SupportAttackUI>().SetParts(outline, icon, warning);
  return draggable;
}

// One of a strike's explosions, carried inactive until its turn.
GameObject& CarriedExplosion(Transform& parent, Vector3 local, const ArtilleryStrikeRecipe& v) {
  GameObject& blast = Instantiate(std::string(v.blast), {}, Vector3{}, &parent);
  // Set with the parent in place, so the position is measured from the strike's centre.
  blast.transform().SetLocalPosition(local);
  // The row's damage replaces what the explosion template brought, which lets rows share one
  // template with different strengths: field deals 70 and naval 110 with the same blast.
  if (auto* area = blast.GetComponent<AreaDamage>()) {
    area->CurrentDamage = v.damage;
    area->LayerMasks = OpposingBlastLayers(true);
  }
  // GoOff sets the blast off by activating it, so it has to wait switched off.
  blast.SetActive(false);
  return blast;
}

void BuildArtilleryStrike(GameObject& root, const SupportAttackVariant& row, const ArtilleryStrikeRecipe& v) {
  const std::string templateName = row.TemplateName();
  const Vector2 area{row.width, SupportAttackAreaHeight};
  Draggable& draggable = BuildMarker(root, templateName, area);
  auto& strike = root.AddComponent<ArtilleryStrike>();
  strike.SetOffset(v.offset);
  strike.SetTimeBeforeAttackStarts(v.timeBeforeAttackStarts);
  strike.SetTimeBetweenExplosions(v.timeBetweenExplosions);
  strike.SetShake(v.shake, v.shakeSeconds);
  // Spread over the area in columns, at four heights, kept an offset inside its edges.
  const float rowSpan = area.y - 2 * (v.offset.y + 0.15f);
  // The picture points down at zero rotation. An offset of (-2.2, 7.5) gives atan2(2.2, 7.5),
  // about 16.4 degrees, which swings the nose towards +x along the line of fall.
  const float shellTilt = std::atan2(-ArtilleryStrike::ShellStartOffset.x, ArtilleryStrike::ShellStartOffset.y) * 180 / kPi;
  for (int i = 0; i < v.shells; ++i) {
    // Centre of the i-th of equal columns: 6 shells over a width of 4 stand at -1.67, -1.0, -0.33,
    // 0.33, 1.0 and 1.67.
    const float x = -area.x / 2 + area.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(v.shells);
    // Gives 0, 3, 2, 1 and then repeats, so neighbouring columns never share a height and the
    // shells don't line up in a row.
    const int row = (i * 3) % 4;
    // Heights 0 to 3 map evenly from -rowSpan / 2 to rowSpan / 2.
    const float y = -rowSpan / 2 + rowSpan * static_cast<float>(row) / 3;
    GameObject& blast = CarriedExplosion(root.transform(), {x, y, 0}, v);
    // Hung on the root and not on the blast, which is still inactive while the shell falls and
    // would keep it hidden.
    SpriteRenderer& shell = Picture("Shell", root.transform(), IncomingShellSprite(v.heavyShells), ShellOrder);
    shell.transform().SetLocalEulerAngles({0, 0, shellTilt});
    shell.gameObject().SetActive(false);
    strike.AddExplosion(blast, &shell.gameObject());
  }
  // The handler holds a Ref, so placing a marker whose strike is gone does nothing.
  Ref<ArtilleryStrike> strikeRef(strike);
  (void)draggable.OnPlaced.Subscribe([strikeRef] {
    if (ArtilleryStrike* s = strikeRef.Get()) s->StartAttack();
  });
}

void BuildGasAttack(GameObject& root, const SupportAttackVariant& row, const GasAttackRecipe& v) {
  const std::string templateName = row.TemplateName();
  const Vector2 area{row.width, SupportAttackAreaHeight};
  Draggable& draggable = BuildMarker(root, templateName, area);

  // The cloud gets a child object of its own, so it can stay inactive while the marker's pictures
  // show on the root.
  GameObject& gas = CreateObject("Gas", &root.transform());
  gas.AddComponent<BoxCollider2D>(area, Vector2{}, true);
  auto& damage = gas.AddComponent<AreaDamage>();
  damage.CurrentDamage = v.damage;
  damage.DamageType = Damage::Type::Gas;
  damage.LayerMasks = SideLayer(true);
  gas.AddComponent<AudioSource>();
  auto& attack = gas.AddComponent<GasAttack>();
  attack.SetGasDuration(v.duration);
  attack.SetGasSound(v.sound);
  attack.SetAreaDamage(damage);

  // The cloud a little larger than its area, so its soft edge lies outside it.
  SpriteRenderer& cloud =
      Picture("Cloud", gas.transform(), GasCloudSprite(row, {area.x * 1.12f, area.y * 1.05f}), GasCloudOrder);
  attack.SetVisualize(cloud.gameObject());
  for (int i = 0; i < v.puffs; ++i) {
    // Three columns at -30 %, 0 and +30 % of the width, nudged right for even i and left for odd.
    // At a width of 4.5 the first three puffs stand at -1.15, -0.2 and 1.55.
    const float x = (static_cast<float>(i % 3) - 1) * area.x * 0.3f + (i % 2 == 0 ? 0.2f : -0.2f);
    // Climbs evenly from the bottom to the top, 0.8 units inside each end. The divisor is puffs -
    // 1, so a row needs at least two puffs.
    const float y = (static_cast<float>(i) / static_cast<float>(v.puffs - 1) - 0.5f) * (area.y - 1.6f);
    // As children of the cloud the puffs grow with it; GasAttack moves them only after that.
    SpriteRenderer& puff = Picture("Puff", cloud.transform(), GasPuffSprite(row, i), GasPuffOrder, {x, y, 0});
    attack.AddGasEffect(puff.transform());
  }
  // GasAttack::Start shrinks the picture before showing it, so the full-sized cloud never flashes
  // up.
  cloud.gameObject().SetActive(false);
  gas.SetActive(false);

  Ref<GameObject> gasRef(gas);
  (void)draggable.OnPlaced.Subscribe([gasRef] {
    if (GameObject* g = gasRef.Get()) g->SetActive(true);
  });
}

}  // namespace

// An unknown name gives a zero area.
Vector2 SupportAttackArea(std::string_view templateName) {
  const SupportAttackVariant* row = FindSupportAttackVariant(templateName);
  return row ? Vector2{row->width, SupportAttackAreaHeight} : Vector2{};
}

// Registers nothing and returns false for a name without a row. The builders capture pointers into
// the static table, which stay valid however late an object is built.
bool RegisterSupportAttackTemplate(std::string_view templateName) {
  const SupportAttackVariant* row = FindSupportAttackVariant(templateName);
  if (!row) return false;
  if (const auto* strike = std::get_if<ArtilleryStrikeRecipe>(&row->recipe))
    ObjectTemplates::Register(std::string(templateName),
                              [row, strike](GameObject& root) { BuildArtilleryStrike(root, *row, *strike); });
  else if (const auto* gas = std::get_if<GasAttackRecipe>(&row->recipe))
    ObjectTemplates::Register(std::string(templateName), [row, gas](GameObject& root) { BuildGasAttack(root, *row, *gas); });
  return true;
}

void RegisterSupportAttackTemplates(const ContentCatalog& content) {
  // A name without a row is passed over and the loop goes on.
  for (const auto& attack : content.AllSupportAttacks()) RegisterSupportAttackTemplate(attack->SupportAttackPrefab());
}

void SetSupportAttackSide(GameObject& attack, bool isPlayer) {
  // Blasts and gas are inactive until placement, so the searches here have to include inactive
  // objects. Explosions may hold null for a blast that is gone.
  for (ArtilleryStrike* strike : attack.GetComponentsInChildren<ArtilleryStrike>(true))
    for (GameObject* blast : strike->Explosions())
      if (blast)
        for (AreaDamage* area : blast->GetComponentsInChildren<AreaDamage>(true)) area->LayerMasks = OpposingBlastLayers(isPlayer);
  for (GasAttack* gas : attack.GetComponentsInChildren<GasAttack>(true))
    if (AreaDamage* area = gas->GetAreaDamage()) area->LayerMasks = SideLayer(isPlayer);
  Vector3 euler = attack.transform().LocalEulerAngles();
  // Half a turn about y mirrors the attack left to right. Aim takes the shell's start through the
  // strike's frame, so an enemy's shells come in from x +2.2 instead of -2.2.
  euler.y = isPlayer ? 0.0f : 180.0f;
  attack.transform().SetLocalEulerAngles(euler);
}

}  // namespace kw
