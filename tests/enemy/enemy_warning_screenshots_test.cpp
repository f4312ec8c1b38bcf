// Pictures of the enemy's support attacks at desktop and phone sizes, written into the folder
// $KW_ENEMY_SHOTS names (skipped without it): how the banner and the enemy's strike are looked at.
#include <filesystem>

#include "battle/battle_fixture.h"
#include "battle/level_manager_ui.h"
#include "harness/screenshots.h"
#include "platform/render/render_system.h"
#include "support/draggable.h"
#include "units/unit_controller.h"

namespace kw::test {
namespace {

struct EnemyWarningScreenshots : BattleFixture {
  void SetUp() override {
    auto folder = ScreenshotFolder("KW_ENEMY_SHOTS");
    if (!folder) GTEST_SKIP() << "set KW_ENEMY_SHOTS to a folder to write the pictures";
    dir = *folder;
    BattleFixture::SetUp();
  }
  void Shot(const std::string& name, PixelSize size) { WriteScreenshot(h, dir, name, size); }
  std::filesystem::path dir;
};

TEST_F(EnemyWarningScreenshots, BannerOverABattle) {
  for (PixelSize size : {PixelSize{1280, 720}, PixelSize{640, 360}, PixelSize{2340, 1080}}) {
    h.engine().System<RenderSystem>().SetDefaultOutputSize(size);
    OpenLevel("aldmark:4");
    h.RunFor(16);  // the first enemies are on the field
    LevelManager::Instance->GetLevelManagerUI()->EnemySupportAttackWarningCanvas->SetActive(true);
    h.Step(40);
    Shot("enemy-warning", size);
  }
}

// Hard mode: the enemy's marker on the player's manned trench, then its shells landing.
TEST_F(EnemyWarningScreenshots, EnemyStrikeOnAPlayerTrench) {
  const PixelSize size{1280, 720};
  h.engine().System<RenderSystem>().SetDefaultOutputSize(size);
  OpenLevel("aldmark:4:hard");
  StopEnemyWaves();
  for (UnitController* unit : FindObjectsOfType<UnitController>())
    if (!unit->IsPlayer) Destroy(unit->gameObject());
  for (int i = 0; i < 3; ++i) {
    Spawner().SpawnUnit(RiflemanData(true));
    h.RunFor(1);
  }
  ASSERT_TRUE(h.RunUntil([] { return !FindObjectsOfType<Draggable>().empty(); }, 120));
  h.RunFor(1);
  Shot("enemy-marker", size);
  h.RunFor(5.5);  // placed at 4, the first shells a second later
  Shot("enemy-strike", size);
}

}  // namespace
}  // namespace kw::test
