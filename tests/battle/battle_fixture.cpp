/*
 * Puts a battle on screen for a test and gives it the means to fill and work it. SetUp loads the
 * content into the run and registers the layers and scenes, after which a test opens either a
 * campaign level or the small test field. The placing helpers then instantiate units from that
 * content into the open scene, and the remaining ones reach the battle through
 * LevelManager::Instance or by searching the scene. Several helpers step the harness themselves,
 * which moves the whole battle on and not just the object they deal with.
 */
#include "battle/battle_fixture.h"

#include "battle/game_content.h"
#include "battle/level_manager_ui.h"
#include "battle/trench_template.h"
#include "harness/fixtures_dir.h"
#include "core/game_manager.h"
#include "enemy/enemy_ai.h"
#include "enemy/enemy_spawner.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "scenes/game_scenes.h"
#include "scenes/level_launch.h"
#include "scenes/level_scene.h"
#include "units/unit_controller.h"
#include "world/terrain_ground.h"

namespace kw::test {

std::string BattleContentDir() { return FixturesDir() + "/content/battle"; }

void BattleFixture::SetUp() {
  auto loaded = LoadGameContent(BattleContentDir());
  ASSERT_TRUE(loaded) << loaded.Error;
  // The run takes the catalog over by move; `content` is only a borrowed pointer into the run, so
  // it has to be fetched after this.
  run.SetContent(std::move(loaded.Catalog));
  content = run.Content();
  GameManager::RegisterLayers();
  RegisterGameScenes(*content);
  run.SetSkipBriefing(true);
}

void BattleFixture::OpenLevel(const std::string& launch) {
  LevelLaunchRequest request;
  std::string error;
  ASSERT_TRUE(ParseLevelLaunch(*content, launch, request, error)) << error;
  RegisterLevelLaunchScene(*content, request);
  h.LoadScene(LevelLaunchSceneName);
  // The launch scene is not the battle itself, so this waits until "Level" is the active scene and
  // its level manager exists. A failed ASSERT leaves only this helper, not the test that called
  // it.
  ASSERT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == "Level" && LevelManager::Instance; }, 2));
  h.Step();
}

void BattleFixture::OpenTestField(std::vector<std::pair<float, Trench::Ownership>> trenches,
                                  std::function<void()> place) {
  // The builder is kept by the scene manager and run when the scene loads, so the trenches and
  // `place` are captured by value. Settings such as testLevel and testBarUnits are read through
  // the fixture at that moment and must be filled in before this call.
  SceneManager::RegisterScene("TestField", [this, trenches, place] {
    BuildTerrainTilemap(SandboxLevelData::TERRAIN::Grass, SandboxLevelData::MAP_SIZE::Medium);
    for (auto [x, owner] : trenches)
      Instantiate(TrenchTemplateName, {x, 0, 0}).GetComponent<Trench>()->SetInitialOwnership(owner);
    if (place) place();
    BattleScene scene = BuildBattleScene();
    scene.levelManager.SetTestMode(true);
    scene.levelManager.LevelData = &testLevel;
    // An empty unit list falls back to the player's rifleman, while an empty support attack list
    // below simply stays empty.
    if (testBarUnits.empty()) scene.levelManager.TestPlayerUnits().push_back(&RiflemanData(true));
    else scene.levelManager.TestPlayerUnits() = testBarUnits;
    scene.levelManager.TestPlayerSupportAttacks() = testBarSupportAttacks;
    scene.enemyAI.SetEnabled(testFieldEnemyAI);
  });
  h.LoadScene("TestField");
  h.Step();  // the spawn bands are set at the end of the first frame
}

UnitData& BattleFixture::RiflemanData(bool isPlayer) const {
  return *content->FindUnit(isPlayer ? "aldmark_rifleman" : "ostvald_rifleman");
}

SoldierController& BattleFixture::Rifleman(bool isPlayer, float x, float y) {
  GameObject& o = Instantiate(RiflemanData(isPlayer).UnitPrefab(), {x, y, 0});
  auto* soldier = o.GetComponent<SoldierController>();
  // The side is set before another frame runs, so the soldier is already on it when he starts to
  // fight.
  soldier->IsPlayer = isPlayer;
  return *soldier;
}

SoldierController& BattleFixture::Dummy(bool isPlayer, float x, float y) {
  SoldierController& s = Rifleman(isPlayer, x, y);
  // The frame comes before the switching off, so the soldier has had one enabled update by then.
  // Everything else in the scene advances by that frame too.
  h.Step();
  s.SetEnabled(false);
  s.animator->SetEnabled(false);  // no clip, no clip events: no shots
  s.Health->SetStartHealth(1e6f);
  return s;
}

SoldierController& BattleFixture::PlaceSoldier(const std::string& unitId, bool isPlayer, float x, float y) {
  UnitData* unit = content->FindUnit(unitId);
  // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
  // return a reference.
  EXPECT_NE(unit, nullptr) << unitId;
  GameObject& o = Instantiate(unit->UnitPrefab(), {x, y, 0});
  auto* soldier = o.GetComponent<SoldierController>();
  EXPECT_NE(soldier, nullptr) << unitId;
  soldier->IsPlayer = isPlayer;
  return *soldier;
}

UnitController& BattleFixture::PlaceUnit(const std::string& unitId, bool isPlayer, float x, float y) {
  UnitData* unit = content->FindUnit(unitId);
  EXPECT_NE(unit, nullptr) << unitId;
  GameObject& o = Instantiate(unit->UnitPrefab(), {x, y, 0});
  // Looked up by the base controller type. The Unit template casts the result with static_cast,
  // unchecked, so the type a test names must be the one the unit really has.
  auto* controller = o.GetComponent<UnitController>();
  EXPECT_NE(controller, nullptr) << unitId;
  controller->IsPlayer = isPlayer;
  return *controller;
}

AudioManager& BattleFixture::Audio() {
  if (AudioManager::Instance) return *AudioManager::Instance;
  return CreateObject("AudioManager").AddComponent<AudioManager>();
}

int BattleFixture::SoundsPlaying(AudioManager::SoundFX::Sound sound) {
  int n = 0;
  // Adds up the clips named with _1 to _3, such as Machinegun_1, Machinegun_2 and Machinegun_3. An
  // audio manager must already exist, which Audio() sees to.
  for (int v = 1; v <= 3; ++v) n += AudioManager::Instance->ClipsPlaying(std::string(ToString(sound)) + "_" + std::to_string(v));
  return n;
}

std::vector<Trench*> BattleFixture::Trenches() const { return FindObjectsOfType<Trench>(); }

void BattleFixture::StopEnemyWaves() const {
  // Removes the whole object that carries the spawner; a scene without one is left alone.
  if (auto* waves = FindObjectOfType<EnemySpawner>()) Destroy(waves->gameObject());
}

bool BattleFixture::Tap(const ui::Button& button) {
  if (!button.gameObject().ActiveInHierarchy()) return false;
  const Vector2 centre = ui::ScreenRectOf(*button.GetComponent<ui::RectTransform>()).center();
  const PixelSize output = h.engine().System<RenderSystem>().OutputSize();
  // The far edges are exclusive: on an output 800 wide, a centre at x 799 can be tapped and one at
  // 800 cannot.
  if (centre.x < 0 || centre.y < 0 || centre.x >= output.width || centre.y >= output.height) return false;
  h.Click(centre);
  h.Step();
  return true;
}

// The spawner sits on the level manager's own object, so a battle must be open first.
PlayerSpawner& BattleFixture::Spawner() const { return *LevelManager::Instance->GetComponent<PlayerSpawner>(); }

}  // namespace kw::test
