// Pictures of a battle with the enemy support-attack banner up, at desktop and phone sizes,
// written into the folder $KW_ENEMY_SHOTS names (skipped without it): how the banner is looked at.
#include <cstdlib>
#include <filesystem>

#include "battle/battle_fixture.h"
#include "battle/level_manager_ui.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"

namespace kw::test {
namespace {

struct EnemyWarningScreenshots : BattleFixture {};

TEST_F(EnemyWarningScreenshots, BannerOverABattle) {
  const char* folder = std::getenv("KW_ENEMY_SHOTS");
  if (!folder) GTEST_SKIP() << "set KW_ENEMY_SHOTS to a folder to write the pictures";
  std::filesystem::create_directories(folder);
  for (PixelSize size : {PixelSize{1280, 720}, PixelSize{640, 360}, PixelSize{2340, 1080}}) {
    h.engine().System<RenderSystem>().SetDefaultOutputSize(size);
    OpenLevel("aldmark:4");
    h.RunFor(16);  // the first enemies are on the field
    LevelManager::Instance->GetLevelManagerUI()->EnemySupportAttackWarningCanvas->SetActive(true);
    h.Step(40);
    SdlSurfaceDevice surface(size);
    RenderSystem& renderer = h.engine().System<RenderSystem>();
    renderer.SetDevice(&surface);
    h.Step();
    renderer.SetDevice(nullptr);
    std::string error;
    const auto file = std::filesystem::path(folder) /
                      ("enemy-warning-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
    EXPECT_TRUE(surface.WritePng(file.string(), &error)) << error;
  }
}

}  // namespace
}  // namespace kw::test
