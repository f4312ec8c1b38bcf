// Pictures of the editor with a battlefield built, at desktop and phone sizes, written into the
// folder $KW_SANDBOX_SHOTS names (skipped without it): how the editor is looked at, and where the
// README's picture comes from.
#include <gtest/gtest.h>

#include "battle/game_content.h"
#include "content/sandbox_level_data.h"
#include "core/game_manager.h"
#include "harness/screenshots.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/event_system.h"
#include "sandbox/sandbox_manager.h"
#include "scenes/game_scenes.h"

namespace kw::test {
namespace {

class SandboxScreenshots : public ::testing::TestWithParam<PixelSize> {
 protected:
  GameHarness h;
  std::unique_ptr<ContentCatalog> content;
};

TEST_P(SandboxScreenshots, ABuiltBattlefield) {
  auto folder = ScreenshotFolder("KW_SANDBOX_SHOTS");
  if (!folder) GTEST_SKIP() << "set KW_SANDBOX_SHOTS to a folder to write the pictures";
  h.engine().System<RenderSystem>().SetDefaultOutputSize(GetParam());
  auto loaded = LoadGameContent();
  ASSERT_TRUE(loaded) << loaded.Error;
  content = std::move(loaded.Catalog);
  RegisterGameScenes(*content);
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);

  // The view opens on the map's left end (x -20 to about -2 on a Medium map).
  SandboxLevelData& record = content->SandboxLevelData();
  record.ResetToDefault();
  record.Terrain = SandboxLevelData::TERRAIN::Mud;
  record.MapSize = SandboxLevelData::MAP_SIZE::Medium;
  auto id = [&](const char* item) { return content->FindSandboxItem(item)->ID; };
  record.PlacedSandboxItems = {
      {id("trench"), -17.5f, 0, false},          {id("trench"), -10.5f, 0, false},
      {id("trench"), -3.5f, 0, false},           {id("machinegun_nest"), -16.2f, 1.6f, false},
      {id("artillery_cannon"), -18.6f, -1.8f, false}, {id("barbed_wire"), -13.2f, 2.2f, false},
      {id("barbed_wire"), -13.6f, -0.6f, false}, {id("mine"), -12.2f, 1.0f, false},
      {id("mine"), -7.6f, -1.6f, false},         {id("explosive_barrel"), -8.6f, 2.6f, false},
      {id("rifle_post"), -5.6f, 1.4f, true},     {id("armoured_train"), -7.0f, 0, true},
  };
  h.LoadScene(GameManager::SandboxSceneName);
  h.RunFor(1);
  WriteScreenshot(h, *folder, "sandbox-editor", GetParam());

  // A mine picked up and held: it flashes, and the bar tells that a release there deletes it.
  const Vector3 s = Camera::Main()->WorldToScreenPoint({-12.2f, 1.2f, 0});
  h.Press({s.x, s.y});
  h.RunFor(0.3);
  h.DragTo({s.x + static_cast<float>(GetParam().width) * 0.05f, s.y}, 6);
  h.RunFor(0.5);
  WriteScreenshot(h, *folder, "sandbox-editor-held", GetParam());
  h.Release();
  h.Step();

  // The eraser on, rubbing over the field.
  SandboxManager::Instance->OnClickEraser();
  const Vector3 e = Camera::Main()->WorldToScreenPoint({-14.5f, -2.5f, 0});
  h.Press({e.x, e.y});
  h.Step(3);
  WriteScreenshot(h, *folder, "sandbox-editor-eraser", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SandboxScreenshots, ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}),
                         ScreenshotSizeName());

}  // namespace
}  // namespace kw::test
