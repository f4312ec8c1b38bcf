/*
 * Registers a development scene for each distinct support-attack template and builds its small
 * battle: two trenches, a file of riflemen in each and a component that places the attacks. The
 * template's name is what travels, from the catalogue through the registered builder and
 * BuildShowcase to SupportAttackShowcase. The riflemen are looked up when a scene is built, so the
 * catalogue must outlive the registrations.
 */
#include "scenes/support_attack_scene.h"

#include <set>
#include <string>

#include "battle/level_manager.h"
#include "battle/trench.h"
#include "battle/trench_template.h"
#include "content/campaign_level_data.h"
#include "content/content_catalog.h"
#include "content/support_attack_data.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/sprite/sprite_renderer.h"
#include "scenes/level_scene.h"
#include "support/draggable.h"
#include "support/support_attack_templates.h"
#include "support/support_attack_ui.h"
#include "units/unit_controller.h"
#include "world/terrain_ground.h"

namespace kw {

namespace {

CampaignLevelData& ShowcaseLevel() {
  // Lives for the whole run, since the level manager keeps a pointer to it.
  static CampaignLevelData level = [] {
    CampaignLevelData l;
    l.StartMoney = 1000;
    return l;
  }();
  return level;
}

// Holds the view on the middle of the field and places the attacks.
class SupportAttackShowcase final : public Component {
 public:
  // Must be set before Start runs, as the routine started there instantiates by this name.
  std::string TemplateName;

 protected:
  void Start() override {
    Vector3 p = Camera::Main()->transform().Position();
    Camera::Main()->transform().SetPosition({0, p.y, p.z});
    StartRoutine(Place());
  }

 private:
  Routine Place() {
    // This copy never has OnPlaced raised, which is why it remains a marker.
    Instantiate(TemplateName, {0, Draggable::LockedY, 0}, Vector3{});
    co_await Wait(0.5);
    GameObject& ours = Instantiate(TemplateName, {5, Draggable::LockedY, 0}, Vector3{});
    GameObject& theirs = Instantiate(TemplateName, {-5, Draggable::LockedY, 0}, Vector3{});
    // The side, the colour and the warning are all settled before OnPlaced is raised, so its
    // listeners find the enemy's copy complete.
    SetSupportAttackSide(theirs, false);
    auto* ui = theirs.GetComponent<SupportAttackUI>();
    ui->ImpactAreaImage()->SetColor(Color(1, 0.92156863f, 0.015686275f, 1));
    ui->EnemySupportAttackWarningIcon()->gameObject().SetActive(true);
    // Nobody drags these markers, so the event is raised by hand.
    ours.GetComponent<Draggable>()->OnPlaced.Invoke();
    theirs.GetComponent<Draggable>()->OnPlaced.Invoke();
  }
};

void BuildShowcase(const ContentCatalog& content, const std::string& templateName) {
  BuildTerrainTilemap(SandboxLevelData::TERRAIN::Grass, SandboxLevelData::MAP_SIZE::Medium);
  Instantiate(TrenchTemplateName, {-5, 0, 0}).GetComponent<Trench>()->SetInitialOwnership(Trench::Ownership::PLAYER);
  Instantiate(TrenchTemplateName, {5, 0, 0}).GetComponent<Trench>()->SetInitialOwnership(Trench::Ownership::ENEMY);
  UnitData* player = content.FindUnit("aldmark_rifleman");
  UnitData* enemy = content.FindUnit("ostvald_rifleman");
  // Five men a side, 1.3 apart. Each side is checked separately, so if the catalogue lacks one
  // rifleman the other side still stands.
  for (float y : {-2.0f, -0.7f, 0.6f, 1.9f, 3.2f}) {
    if (player) Instantiate(player->UnitPrefab(), {-5.2f, y, 0}).GetComponent<UnitController>()->IsPlayer = true;
    if (enemy) Instantiate(enemy->UnitPrefab(), {5.2f, y, 0}).GetComponent<UnitController>()->IsPlayer = false;
  }
  BattleScene scene = BuildBattleScene();
  scene.levelManager.SetTestMode(true);
  scene.levelManager.LevelData = &ShowcaseLevel();
  scene.levelManager.gameObject().AddComponent<SupportAttackShowcase>().TemplateName = templateName;
}

}  // namespace

void RegisterSupportAttackScenes(const ContentCatalog& content) {
  // A set, because attacks may share a template and each scene name should be registered once.
  std::set<std::string> names;
  for (const auto& attack : content.AllSupportAttacks()) names.insert(attack->SupportAttackPrefab());
  for (const std::string& name : names) {
    // Cuts the eight characters of "support/" without checking them, so template names must begin
    // that way: "support/gas_attack/chlorine" becomes "SupportAttacks:gas_attack/chlorine". The
    // full name still goes to the builder, which instantiates by it.
    const std::string variant = name.substr(std::string("support/").size());
    SceneManager::RegisterScene(SupportAttackScenePrefix + variant,
                                [&content, name] { BuildShowcase(content, name); });
  }
}

}  // namespace kw
