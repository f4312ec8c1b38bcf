#include "scenes/level_scene.h"

#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "battle/player_spawner.h"
#include "combat/range_manager.h"
#include "combat/trigger_layer_filter.h"
#include "content/campaign_data.h"
#include "content/campaign_level_data.h"
#include "content/content_catalog.h"
#include "content/sandbox_level_data.h"
#include "core/game_manager.h"
#include "core/game_run.h"
#include "enemy/enemy_ai.h"
#include "enemy/enemy_spawner.h"
#include "enemy/enemy_support_attack_warning_ui.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "world/camera_controller.h"
#include "world/camera_shake.h"
#include "world/sandbox_tilemaps_db.h"
#include "world/terrain_layout.h"
#include "world/weather_system.h"

namespace kw {

namespace {

// A line across the whole field's depth at an end of the terrain; the level manager places it.
TriggerLayerFilter& BuildWinLine(const char* name, int layer) {
  GameObject& line = CreateObject(name);
  line.AddComponent<BoxCollider2D>(Vector2{0.5f, 40}, Vector2{}, true);
  auto& filter = line.AddComponent<TriggerLayerFilter>();
  filter.LayerMasks = LayerMask::Layer(layer);
  return filter;
}

// The scene's name, and for a campaign battle its campaign, number and mode: what the battle's
// seed is drawn for.
std::string BattleName() {
  std::string name = SceneManager::ActiveSceneName();
  const GameManager* game = GameManager::Instance;
  if (name != GameManager::LevelSceneName || !game) return name;
  if (dynamic_cast<SandboxLevelData*>(game->SelectedLevel)) return name + "/sandbox";
  const auto* level = dynamic_cast<const CampaignLevelData*>(game->SelectedLevel);
  if (!level || !game->SelectedCampaign) return name;
  return name + "/" + game->Content().CampaignId(game->SelectedCampaign) + ":" +
         std::to_string(game->SelectedCampaign->GetLevelNumber(level)) + (level->IsHardMode ? ":hard" : "");
}

}  // namespace

BattleScene BuildBattleScene() {
  // Before anything of the battle draws a number.
  StartBattleRandom(BattleName());
  // A blast or a flame would otherwise pair with every body around it in each physics step, for
  // contacts nobody listens to.
  for (int layer = 0; layer < Layers::Count; ++layer) Physics2D::IgnoreLayerCollision(GameManager::DamageAreaLayer, layer);
  GameObject& cameraObject = CreateObject("Main Camera");
  cameraObject.transform().SetPosition({0, terrain::CameraY, -10});
  Camera& camera = cameraObject.AddComponent<Camera>();
  cameraObject.AddComponent<CameraController>();
  cameraObject.AddComponent<CameraShake>();

  BuildWeatherSystem();
  CreateObject("RangeManager").AddComponent<RangeManager>();
  TriggerLayerFilter& playerWin = BuildWinLine("PlayerWinLine", GameManager::PlayerLayer);
  TriggerLayerFilter& enemyWin = BuildWinLine("EnemyWinLine", GameManager::EnemyLayer);
  LevelManagerUI& ui = BuildLevelManagerUI();
  ui.EnemySupportAttackWarningCanvas = &BuildEnemySupportAttackWarning();
  // The AI first: it counts the enemy units on the map at its start, before any wave arrives.
  auto& enemyAI = CreateObject("EnemyAI").AddComponent<EnemyAI>();
  auto& enemySpawner = CreateObject("EnemySpawner").AddComponent<EnemySpawner>();
  enemyAI.SetEnemySpawner(&enemySpawner);

  GameObject& managerObject = CreateObject("LevelManager");
  auto& levelManager = managerObject.AddComponent<LevelManager>();
  auto& spawner = managerObject.AddComponent<PlayerSpawner>();
  levelManager.SetWinColliders(playerWin, enemyWin);
  levelManager.SetLevelManagerUI(&ui);
  enemyAI.FollowLevel(levelManager);
  enemySpawner.FollowLevel(levelManager);
  return {camera, levelManager, spawner, enemyAI, enemySpawner};
}

void BuildLevelScene() {
  // Only a sandbox battle draws its ground from the sandbox's tilemaps; a campaign battlefield
  // brings its own.
  const bool sandbox =
      GameManager::Instance && dynamic_cast<SandboxLevelData*>(GameManager::Instance->SelectedLevel) != nullptr;
  SandboxTilemapsDB* tilemaps = sandbox ? &BuildSandboxTilemapsDB() : nullptr;
  BattleScene scene = BuildBattleScene();
  scene.levelManager.SetSandboxTilemapsDB(tilemaps);
}

}  // namespace kw
