// Pictures of a campaign battle with its interface, played through the pointer, at desktop and
// phone sizes, written into the folder $KW_BATTLE_SHOTS names (skipped without it): how the HUD
// is looked at, and where the README's picture comes from.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/battle_fixture.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager_ui.h"
#include "battle/trench_ui.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/ui/button.h"

namespace kw {
inline void PrintTo(const PixelSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
}  // namespace kw

namespace kw::test {
namespace {

class BattleHudScreenshots : public BattleFixture, public ::testing::WithParamInterface<PixelSize> {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("KW_BATTLE_SHOTS");
    if (!folder) GTEST_SKIP() << "set KW_BATTLE_SHOTS to a folder to write the pictures";
    _dir = folder;
    std::filesystem::create_directories(_dir);
    h.engine().System<RenderSystem>().SetDefaultOutputSize(GetParam());
    BattleFixture::SetUp();
  }
  void Shot(const std::string& name) {
    const PixelSize size = GetParam();
    SdlSurfaceDevice surface(size);
    RenderSystem& renderer = h.engine().System<RenderSystem>();
    renderer.SetDevice(&surface);
    h.Step();
    renderer.SetDevice(nullptr);
    std::string error;
    auto file = _dir / (name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
    EXPECT_TRUE(surface.WritePng(file.string(), &error)) << error;
  }
  TrenchUI* PanelAt(float x) {
    for (TrenchUI* p : FindObjectsOfType<TrenchUI>())
      if (p->Trench()->transform().Position().x == x) return p;
    return nullptr;
  }
  std::filesystem::path _dir;
};

TEST_P(BattleHudScreenshots, ACampaignBattle) {
  OpenLevel("aldmark:1");
  LevelButtonUnitUI& rifleman = *LevelUI().UnitButtons[0];
  for (int i = 0; i < 4; ++i) {
    Tap(*rifleman.UnitButton);
    h.RunFor(0.4);
  }
  Shot("battle-start");
  // The garrison of the rear trench goes forward with the new men behind it.
  h.RunFor(4);
  TrenchUI* rear = PanelAt(-8);
  ASSERT_NE(rear, nullptr);
  Tap(*rear->AttackButton);
  for (int i = 0; i < 3; ++i) {
    Tap(*rifleman.UnitButton);
    h.RunFor(0.5);
  }
  h.RunFor(6);
  // Over to where the men from the rear meet the enemy's trench.
  Camera& camera = *Camera::Main();
  const float pixelsPerUnit = static_cast<float>(GetParam().height) / 10;
  const float shift = 8 - camera.transform().Position().x;
  const Vector2 from{GetParam().width * 0.8f, GetParam().height * 0.3f};
  h.Press(from);
  h.Step();
  h.DragTo({from.x - shift * pixelsPerUnit, from.y}, 20);
  h.Release();
  h.RunFor(1);
  if (TrenchUI* middle = PanelAt(0)) Tap(*middle->ToggleAttackMenuButton);
  h.RunFor(1);
  Shot("battle-fight");
  Tap(*rifleman.UnitButton);
  Shot("battle-after-tap");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleHudScreenshots,
                         ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}, PixelSize{2340, 1080},
                                           PixelSize{1440, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kw::test
