#include "scenes/skirmish_scene.h"

#include "battle/level_manager.h"
#include "battle/trench.h"
#include "battle/trench_template.h"
#include "content/campaign_level_data.h"
#include "content/content_catalog.h"
#include "enemy/enemy_ai.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/render/camera.h"
#include "scenes/level_scene.h"
#include "scenes/skirmish_director.h"
#include "units/unit_controller.h"
#include "world/terrain_ground.h"

namespace kw {

namespace {

constexpr const char* PlayerUnitId = "aldmark_rifleman";
constexpr const char* EnemyUnitId = "ostvald_rifleman";

// The skirmish's own level: money and enemy level only matter to what reads them.
CampaignLevelData& SkirmishLevel() {
  static CampaignLevelData level = [] {
    CampaignLevelData l;
    l.StartMoney = 200;
    l.MoneyIncrease = 10;
    return l;
  }();
  return level;
}

// The view opens on the middle of the field, where the fighting is, once the camera
// controller has put it at the player's end.
class SkirmishCamera final : public Component {
 protected:
  void Start() override {
    Vector3 p = transform().Position();
    transform().SetPosition({0, p.y, p.z});
  }
};

void StandReady(const UnitData& unit, float x, float y, bool isPlayer) {
  GameObject& soldier = Instantiate(unit.UnitPrefab(), {x, y, 0});
  if (auto* controller = soldier.GetComponent<UnitController>()) controller->IsPlayer = isPlayer;
}

}  // namespace

void BuildSkirmishScene(const ContentCatalog& content) {
  BuildTerrainTilemap(SandboxLevelData::TERRAIN::Grass, SandboxLevelData::MAP_SIZE::Medium);
  const struct {
    float x;
    Trench::Ownership owner;
  } trenches[] = {{-6, Trench::Ownership::PLAYER}, {0, Trench::Ownership::NONE}, {6, Trench::Ownership::ENEMY}};
  for (const auto& t : trenches)
    Instantiate(TrenchTemplateName, {t.x, 0, 0}).GetComponent<Trench>()->SetInitialOwnership(t.owner);

  UnitData* player = content.FindUnit(PlayerUnitId);
  UnitData* enemy = content.FindUnit(EnemyUnitId);
  // Each side's trench starts with a garrison, so the fight begins at once.
  for (float y : {-1.8f, 0.0f, 1.8f}) {
    if (player) StandReady(*player, -6.3f, y, true);
    if (enemy) StandReady(*enemy, 6.3f, y, false);
  }

  BattleScene scene = BuildBattleScene();
  // The director gives both sides' orders.
  scene.enemyAI.SetEnabled(false);
  scene.camera.gameObject().AddComponent<SkirmishCamera>();
  LevelManager& level = scene.levelManager;
  level.SetTestMode(true);
  level.LevelData = &SkirmishLevel();
  if (player) level.TestPlayerUnits().push_back(player);
  auto& director = level.gameObject().AddComponent<SkirmishDirector>();
  director.PlayerUnit = player;
  director.EnemyUnit = enemy;
  director.Spawner = &scene.playerSpawner;
}

}  // namespace kw
