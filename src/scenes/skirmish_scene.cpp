/*
 * Turns a scene name into two lists of unit kinds, finds a unit for each kind and builds a battle
 * that feeds itself. Names are parsed at registration, and each scene's builder keeps its own
 * setting. BuildSkirmishScene then lays the ground, the trenches and the garrisons, adds the
 * common battle scene and hands both armies to a SkirmishDirector. The builders hold the catalogue
 * by reference, so it must outlive the registered scenes.
 */
#include "scenes/skirmish_scene.h"

#include <span>

#include "battle/level_manager.h"
#include "battle/trench.h"
#include "battle/trench_template.h"
#include "content/campaign_level_data.h"
#include "content/content_catalog.h"
#include "enemy/enemy_ai.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "scenes/level_scene.h"
#include "scenes/skirmish_director.h"
#include "units/unit_controller.h"
#include "units/unit_kinds.h"
#include "world/terrain_ground.h"

namespace kw {

namespace {

constexpr const char* PlayerCountries[] = {"aldmark", "verenne", "carrow"};
constexpr const char* EnemyCountries[] = {"ostvald", "sarkan"};
// The mixed army's kinds, in the order its sides take them in turn.
constexpr const char* MixedArmyKinds[] = {"rifleman", "machinegunner", "assault", "sentry", "flamethrower",
                                          "field_gun_crew"};
// The vehicles, each in a skirmish of its own against riflemen.
constexpr const char* VehicleSkirmishKinds[] = {"tank", "assault_vehicle", "camel_rider"};

// The skirmish's own level: money and enemy level only matter to what reads them.
CampaignLevelData& SkirmishLevel() {
  // Static because the level manager is given its address. Every skirmish of the run shares this
  // record, so a change made to it in one would show in the next.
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
    // Only x changes; the height and depth stay as the controller left them.
    transform().SetPosition({0, p.y, p.z});
  }
};

void StandReady(const UnitData& unit, float x, float y, bool isPlayer) {
  GameObject& soldier = Instantiate(unit.UnitPrefab(), {x, y, 0});
  // The side belongs to the controller, so a prefab without one is still placed but gets no side.
  if (auto* controller = soldier.GetComponent<UnitController>()) controller->IsPlayer = isPlayer;
}

}  // namespace

// Writes to the setting only when it returns true, so a refused name leaves the caller's value as
// it was. "Skirmish.tank" loses the prefix, then the dot, and "tank" gives the player tanks
// against enemy riflemen.
bool ParseSkirmishSetting(std::string_view sceneName, SkirmishSetting& setting) {
  const std::string_view prefix = SkirmishSceneName;
  if (!sceneName.starts_with(prefix)) return false;
  std::string_view rest = sceneName.substr(prefix.size());
  if (rest.empty()) {
    setting = {};
    return true;
  }
  // Turns away longer words that merely begin alike, such as "Skirmishes".
  if (!rest.starts_with('.')) return false;
  rest.remove_prefix(1);
  // Tested before the kinds, since "mixed" names a list and not a unit.
  if (rest == "mixed") {
    setting.playerKinds.assign(std::begin(MixedArmyKinds), std::end(MixedArmyKinds));
    setting.enemyKinds = setting.playerKinds;
    return true;
  }
  if (!IsBuiltUnitKind(rest)) return false;
  setting.playerKinds = {std::string(rest)};
  setting.enemyKinds = {"rifleman"};
  return true;
}

std::vector<UnitData*> SkirmishUnits(const ContentCatalog& content, const std::vector<std::string>& kinds,
                                     bool isPlayer) {
  std::vector<UnitData*> units;
  for (const std::string& kind : kinds) {
    // The two arrays differ in length and so in type; the spans give both branches one type to
    // loop over.
    for (const char* country : isPlayer ? std::span<const char* const>(PlayerCountries) : std::span<const char* const>(EnemyCountries)) {
      // For "tank" on the player's side this tries aldmark_tank, verenne_tank, then carrow_tank.
      // The break keeps the first one found, so a kind adds one unit at most.
      if (UnitData* unit = content.FindUnit(std::string(country) + "_" + kind)) {
        units.push_back(unit);
        break;
      }
    }
  }
  return units;
}

void RegisterSkirmishScenes(const ContentCatalog& content) {
  std::vector<std::string> names = {SkirmishSceneName, MixedSkirmishSceneName};
  for (const char* kind : MixedArmyKinds) names.push_back(std::string(SkirmishSceneName) + "." + kind);
  for (const char* kind : VehicleSkirmishKinds) names.push_back(std::string(SkirmishSceneName) + "." + kind);
  for (const std::string& name : names) {
    // A fresh setting for each name, copied into the builder, so no scene sees another's kinds.
    SkirmishSetting setting;
    ParseSkirmishSetting(name, setting);
    SceneManager::RegisterScene(name, [&content, setting] { BuildSkirmishScene(content, setting); });
  }
}

void BuildSkirmishScene(const ContentCatalog& content, const SkirmishSetting& setting) {
  BuildTerrainTilemap(SandboxLevelData::TERRAIN::Grass, SandboxLevelData::MAP_SIZE::Medium);
  const struct {
    float x;
    Trench::Ownership owner;
  } trenches[] = {{-6, Trench::Ownership::PLAYER}, {0, Trench::Ownership::NONE}, {6, Trench::Ownership::ENEMY}};
  for (const auto& t : trenches)
    Instantiate(TrenchTemplateName, {t.x, 0, 0}).GetComponent<Trench>()->SetInitialOwnership(t.owner);

  const std::vector<UnitData*> players = SkirmishUnits(content, setting.playerKinds, true);
  const std::vector<UnitData*> enemies = SkirmishUnits(content, setting.enemyKinds, false);
  // Each side's trench starts with a garrison, so the fight begins at once.
  const float garrisonY[] = {-1.8f, 0.0f, 1.8f};
  // The remainder wraps round a short list: two units A and B stand as A, B, A, and a single unit
  // fills all three places. The empty checks also keep the remainder from dividing by zero.
  for (size_t i = 0; i < std::size(garrisonY); ++i) {
    if (!players.empty()) StandReady(*players[i % players.size()], -6.3f, garrisonY[i], true);
    if (!enemies.empty()) StandReady(*enemies[i % enemies.size()], 6.3f, garrisonY[i], false);
  }

  BattleScene scene = BuildBattleScene();
  // The director gives both sides' orders.
  scene.enemyAI.SetEnabled(false);
  scene.camera.gameObject().AddComponent<SkirmishCamera>();
  LevelManager& level = scene.levelManager;
  level.SetTestMode(true);
  level.LevelData = &SkirmishLevel();
  level.TestPlayerUnits() = players;
  // The director begins its work in Start, so its lists and spawner must be filled in here, before
  // Start runs.
  auto& director = level.gameObject().AddComponent<SkirmishDirector>();
  // Copied element by element because the director's vector holds pointers to const units, a
  // different vector type.
  director.PlayerUnits.assign(players.begin(), players.end());
  director.EnemyUnits.assign(enemies.begin(), enemies.end());
  director.Spawner = &scene.playerSpawner;
}

}  // namespace kw
