// The battle camera in the real Level scene: its range on every campaign field at desktop and
// phone window shapes, presses on the interface that never pan, and the pause stopping a glide.
#include <set>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager_ui.h"
#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/tilemap/tilemap.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "scenes/level_launch.h"
#include "world/camera_controller.h"
#include "world/terrain_ground.h"

namespace kw::test {
namespace {

struct WindowShape {
  const char* name;
  PixelSize size;
};
// Desktop 16:9, a tall phone held sideways (19.5:9) and a tablet (4:3).
const WindowShape kWindows[] = {{"16:9", {1280, 720}}, {"19.5:9", {2340, 1080}}, {"4:3", {1440, 1080}}};

class BattleCameraTest : public BattleFixture {
 protected:
  void SetWindow(PixelSize size) { h.engine().System<RenderSystem>().SetDefaultOutputSize(size); }
  PixelSize Window() { return h.engine().System<RenderSystem>().OutputSize(); }
  // The next level in the same run, the way the level selection opens one.
  void OpenNext(CampaignData& campaign, CampaignLevelData& level) {
    GameManager::Instance->SelectedCampaign = &campaign;
    GameManager::Instance->LoadLevelScene(&level);
    ASSERT_TRUE(h.RunUntil([&] { return LevelManager::Instance && LevelManager::Instance->LevelData == &level; }, 2));
    h.Step();
  }
  static CameraController& Controller() { return *CameraController::Instance; }
  static float CameraX() { return Controller().transform().Position().x; }
  // World x of the view's left and right edges.
  float ViewLeft() { return Camera::Main()->ScreenToWorldPoint({0, 0, 0}).x; }
  float ViewRight() { return Camera::Main()->ScreenToWorldPoint({static_cast<float>(Window().width), 0, 0}).x; }
  // A point of the open field: mid-width, a third of the way down (above the trench panels).
  Vector2 FieldPoint() { return {Window().width / 2.0f, Window().height / 3.0f}; }
  // A press at `from`, dragged `dx` pixels sideways, released, and the glide left to die out.
  void Drag(Vector2 from, float dx, int frames = 10) {
    h.Press(from);
    h.Step();
    h.DragTo({from.x + dx, from.y}, frames);
    h.Release();
    h.Step();
  }
  static ui::Button& PauseButton() {
    for (ui::Button* b : FindObjectsOfType<ui::Button>())
      if (b->gameObject().Name() == "Pause") return *b;
    ADD_FAILURE() << "no pause button";
    return *FindObjectOfType<ui::Button>();
  }
  static Vector2 Centre(const ui::RectTransform& rect) {
    return ui::ScreenRectOf(rect).center();
  }
};

// Every campaign field under every window shape: the view reaches both ends of the ground and
// never beyond, and the battle opens at the player's end.
TEST_F(BattleCameraTest, EveryFieldAtEveryWindowShapeIsPannedExactlyToItsEnds) {
  std::set<SandboxLevelData::MAP_SIZE> sizesSeen;
  bool first = true;
  for (const WindowShape& window : kWindows) {
    SetWindow(window.size);
    for (CampaignData* campaign : content->Campaigns()) {
      for (int n = 1; CampaignLevelData* level = CampaignLevelByNumber(*campaign, n); ++n) {
        const std::string label = content->CampaignId(campaign) + ":" + std::to_string(n) + " at " + window.name;
        SCOPED_TRACE(label);
        if (first) OpenLevel(label.substr(0, label.find(' ')));
        else OpenNext(*campaign, *level);
        first = false;
        if (HasFatalFailure()) return;
        const LevelManager& manager = *LevelManager::Instance;
        ASSERT_NE(manager.Tilemap(), nullptr);
        EXPECT_EQ(CameraController::BoundingTilemap(), manager.Tilemap());
        sizesSeen.insert(manager.Tilemap()->GetComponent<TerrainGround>()->MapSize());

        const float left = manager.TerrainLeftEdge(), right = manager.TerrainRightEdge();
        const float halfView = 5.0f * static_cast<float>(window.size.width) / static_cast<float>(window.size.height);
        ASSERT_GT(right - left, 2 * halfView) << "every campaign field is wider than the widest view";
        EXPECT_NEAR(Controller().MinCameraPositionX(), left + halfView, 1e-4);
        EXPECT_NEAR(Controller().MaxCameraPositionX(), right - halfView, 1e-4);
        EXPECT_NEAR(CameraX(), Controller().MinCameraPositionX(), 1e-4);
        EXPECT_NEAR(ViewLeft(), left, 1e-3);

        // The finger far to the left: the view stops at the enemy's end; then back.
        Drag(FieldPoint(), -1e5f, 2);
        h.RunFor(2);
        EXPECT_NEAR(ViewRight(), right, 1e-3);
        Drag(FieldPoint(), 1e5f, 2);
        h.RunFor(2);
        EXPECT_NEAR(ViewLeft(), left, 1e-3);
      }
    }
  }
  EXPECT_EQ(sizesSeen.size(), 4u) << "the campaigns use every map size";
}

// A desktop window made wider (or fullscreen) mid-battle: the range follows the view, so the view
// at the field's end moves back inside the ground.
TEST_F(BattleCameraTest, AWindowChangingShapeKeepsTheViewOnTheGround) {
  SetWindow({1440, 1080});
  OpenLevel("aldmark:1");
  const float right = LevelManager::Instance->TerrainRightEdge();
  Drag(FieldPoint(), -1e5f, 2);
  h.RunFor(2);
  ASSERT_NEAR(ViewRight(), right, 1e-3);
  SetWindow({2340, 1080});
  h.Step();
  EXPECT_NEAR(ViewRight(), right, 1e-3);
  EXPECT_NEAR(Controller().MaxCameraPositionX(), right - 5.0f * 2340 / 1080, 1e-4);
}

// A press that begins on the interface never pans the field, however far the finger then goes;
// one that begins on the field pans even when it ends on the bar.
TEST_F(BattleCameraTest, APressBegunOnTheInterfaceNeverPans) {
  OpenLevel("aldmark:1");
  StopEnemyWaves();
  LevelManagerUI& ui = LevelUI();
  const Rect bar = ui::ScreenRectOf(*ui.UnitBar);
  const struct {
    const char* name;
    Vector2 point;
  } presses[] = {
      {"a unit button", Centre(*ui.UnitButtons[0]->UnitButton->GetComponent<ui::RectTransform>())},
      {"a locked unit button", Centre(*ui.UnitButtons[3]->UnitButton->GetComponent<ui::RectTransform>())},
      {"the bar between buttons", {bar.x + 4, bar.y + bar.height / 2}},
      {"the pause button", Centre(*PauseButton().GetComponent<ui::RectTransform>())},
  };
  const float startX = CameraX();
  for (const auto& press : presses) {
    SCOPED_TRACE(press.name);
    Drag(press.point, -400);
    h.RunFor(0.5);
    EXPECT_FALSE(Controller().IsDragging());
    EXPECT_FLOAT_EQ(CameraX(), startX);
    // Let a pause the press may have opened go.
    if (ui.PauseMenu->ActiveSelf()) {
      LevelManager::Instance->ResumeGame();
      ui.PauseMenu->SetActive(false);
    }
  }

  // The pause pop-up covers the field: a drag on its backdrop pans nothing either.
  ui.OnClickPause();
  h.Step();
  ASSERT_TRUE(ui.PauseMenu->ActiveSelf());
  Drag({Window().width * 0.05f, Window().height * 0.5f}, -400);
  EXPECT_FLOAT_EQ(CameraX(), startX);
  LevelManager::Instance->ResumeGame();
  ui.PauseMenu->SetActive(false);
  h.Step();

  // From the field down onto the bar: the press decided, the field pans.
  const Vector2 field = FieldPoint();
  h.Press(field);
  h.Step();
  h.DragTo({field.x - 300, bar.y + bar.height / 2});
  EXPECT_TRUE(Controller().IsDragging());
  h.Release();
  h.Step();
  EXPECT_GT(CameraX(), startX + 1);
}

// The pause stops a glide at once and the camera stays put through the pause and after it.
TEST_F(BattleCameraTest, PausingDuringAGlideStopsItAndTheCameraStaysPut) {
  OpenLevel("aldmark:1");
  StopEnemyWaves();
  Drag(FieldPoint(), -600, 6);
  ASSERT_GT(Controller().Velocity, CameraController::StopSpeed);
  const float gliding = CameraX();
  h.Step();
  ASSERT_GT(CameraX(), gliding);

  ASSERT_TRUE(Tap(PauseButton()));
  ASSERT_EQ(Time::TimeScale(), 0);
  EXPECT_EQ(Controller().Velocity, 0);
  const float paused = CameraX();
  h.RunFor(1);
  EXPECT_FLOAT_EQ(CameraX(), paused);
  LevelManager::Instance->ResumeGame();
  h.RunFor(1);
  EXPECT_FLOAT_EQ(CameraX(), paused);
}

}  // namespace
}  // namespace kw::test
