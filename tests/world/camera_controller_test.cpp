// The battle camera: bounds from the ground, drag, glide, pause, the interface and the lock;
// the shake.
#include <gtest/gtest.h>

#include <cmath>

#include "harness/game_harness.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/tilemap/tilemap.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "world/camera_controller.h"
#include "world/camera_shake.h"

namespace kw {
namespace {

// A field from x -20 to 60 seen through a view 16 units wide (1600 x 1000 pixels, 100 per unit).
class CameraControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Renderer().SetDefaultOutputSize({1600, 1000});
    GameObject& ground = CreateObject("Ground");
    Tilemap& map = ground.AddComponent<Tilemap>();
    auto tile = std::make_shared<const Tile>();
    for (int x = -20; x < 60; ++x) map.SetTile({x, 0}, tile);
    GameObject& cam = CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    controller = &cam.AddComponent<CameraController>();
    h.Step();
  }
  float X() const { return controller->transform().Position().x; }
  // Screen x of the view's centre, and n world units from it.
  static float ScreenX(float units) { return 800 + units * 100; }

  GameHarness h;
  CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, BoundsComeFromTheGroundAndTheBattleStartsAtThePlayersEnd) {
  EXPECT_FLOAT_EQ(controller->MinCameraPositionX(), -12);
  EXPECT_FLOAT_EQ(controller->MaxCameraPositionX(), 52);
  EXPECT_FLOAT_EQ(X(), -12);
  EXPECT_FLOAT_EQ(controller->transform().Position().y, 0);
  EXPECT_FLOAT_EQ(controller->transform().Position().z, -10);
  EXPECT_EQ(CameraController::Instance, controller);
}

TEST_F(CameraControllerTest, DragKeepsTheTouchedPointUnderTheFingerAndClampsAtBothEnds) {
  h.Press({ScreenX(2), 500});
  h.Step();
  EXPECT_TRUE(controller->IsDragging());
  h.DragTo({ScreenX(-1), 500});  // 3 units to the left
  EXPECT_NEAR(X(), -9, 1e-4);
  // Far to the left: the camera stops at the right end however far the finger goes.
  h.DragTo({ScreenX(-80), 500});
  EXPECT_FLOAT_EQ(X(), 52);
  h.Release();
  h.Step();
  EXPECT_FALSE(controller->IsDragging());
  controller->Velocity = 0;

  h.Press({ScreenX(-7), 500});
  h.Step();
  h.DragTo({ScreenX(90), 500});
  EXPECT_FLOAT_EQ(X(), -12);
  // Against the bound the speed is kept: the glide decays there.
  h.Release();
  h.Step(2);
  EXPECT_FLOAT_EQ(X(), -12);
}

TEST_F(CameraControllerTest, ReleaseAfterAFastDragGlidesSlowerAndSlowerThenStops) {
  h.Press({ScreenX(3), 500});
  h.Step();
  h.DragTo({ScreenX(-3), 500}, 6);
  h.Release();
  h.Step();
  EXPECT_GT(controller->Velocity, 5);
  float before = X(), previousStep = 1e9f;
  for (int i = 0; i < 30; ++i) {
    float x0 = X();
    h.Step();
    float step = X() - x0;
    EXPECT_GT(step, 0);
    EXPECT_LT(step, previousStep);
    previousStep = step;
  }
  EXPECT_GT(X(), before);

  // From 10 units per second: 1.35 after one second, and still once at or below 0.5.
  controller->Velocity = 10;
  h.RunFor(1);
  EXPECT_NEAR(controller->Velocity, 1.35f, 0.01f);
  h.RunUntil([&] { return std::fabs(controller->Velocity) <= 0.5f; }, 5);
  float stopped = X();
  h.RunFor(1);
  EXPECT_FLOAT_EQ(X(), stopped);
}

TEST_F(CameraControllerTest, WhilePausedADragMovesTheCameraButNoGlideFollows) {
  controller->Velocity = 8;
  h.Step(5);
  // The pause stops the glide; after it the camera stays put.
  Time::SetTimeScale(0);
  controller->Velocity = 0;
  float x = X();
  h.Step(10);
  EXPECT_FLOAT_EQ(X(), x);

  h.Press({ScreenX(2), 500});
  h.Step();
  h.DragTo({ScreenX(0), 500});
  EXPECT_NEAR(X(), x + 2, 1e-4);
  h.Release();
  h.Step(10);
  EXPECT_NEAR(X(), x + 2, 1e-4);
  Time::SetTimeScale(1);
  h.Step(10);
  EXPECT_NEAR(X(), x + 2, 1e-4);
}

TEST_F(CameraControllerTest, APressOnTheInterfaceOrWhileLockedNeverDrags) {
  GameObject& canvas = ui::CreateCanvas("UnitBarCanvas");
  ui::Image& bar = ui::CreateImage("UnitBar", canvas.transform());
  bar.rectTransform().Place({0.5f, 0}, {1920, 200}, {0, 0}, Vector2{0.5f, 0});  // the bottom of the screen
  h.Step();
  h.Press({ScreenX(0), 950});
  h.Step();
  h.DragTo({ScreenX(-4), 950});
  EXPECT_FALSE(controller->IsDragging());
  EXPECT_FLOAT_EQ(X(), -12);
  h.Release();
  h.Step();

  // Locking ends a drag and a glide, and no new one starts until it is lifted.
  controller->Velocity = 6;
  h.Press({ScreenX(0), 300});
  h.Step();
  ASSERT_TRUE(controller->IsDragging());
  controller->SetCanDrag(false);
  EXPECT_FALSE(controller->IsDragging());
  EXPECT_EQ(controller->Velocity, 0);
  float x = X();
  h.DragTo({ScreenX(-4), 300});
  h.Release();
  h.Step();
  h.Press({ScreenX(0), 300});
  h.Step();
  h.DragTo({ScreenX(-4), 300});
  EXPECT_FLOAT_EQ(X(), x);
  h.Release();
  h.Step();
  controller->SetCanDrag(true);
  h.Press({ScreenX(0), 300});
  h.Step();
  h.DragTo({ScreenX(-4), 300});
  EXPECT_NEAR(X(), x + 4, 1e-4);
}

TEST_F(CameraControllerTest, ASecondControllerRemovesItself) {
  GameObject& other = CreateObject("Second Camera");
  other.AddComponent<Camera>();
  other.AddComponent<CameraController>();
  h.Step();
  EXPECT_EQ(CameraController::Instance, controller);
  EXPECT_EQ(other.GetComponent<CameraController>(), nullptr);
  EXPECT_NE(controller->GetComponent<CameraController>(), nullptr);
}

TEST(CameraController, AGroundNarrowerThanTheViewIsCentred) {
  GameHarness narrow;
  GameObject& ground = CreateObject("Ground");
  Tilemap& map = ground.AddComponent<Tilemap>();
  for (int x = -3; x < 5; ++x) map.SetTile({x, 0}, std::make_shared<const Tile>());
  GameObject& cam = CreateObject("Main Camera");
  cam.AddComponent<Camera>();
  CameraController& c = cam.AddComponent<CameraController>();
  narrow.Step();
  EXPECT_FLOAT_EQ(c.MinCameraPositionX(), 1);
  EXPECT_FLOAT_EQ(c.MaxCameraPositionX(), 1);
  EXPECT_FLOAT_EQ(c.transform().Position().x, 1);
}

TEST(CameraShake, ShakesForItsTimeThenStopsAndTheLastCreatedIsInstance) {
  GameHarness h;
  GameObject& cam = CreateObject("Main Camera");
  cam.AddComponent<Camera>();
  CameraShake& first = cam.AddComponent<CameraShake>();
  EXPECT_EQ(CameraShake::Instance, &first);
  CameraNoise* noise = cam.GetComponent<CameraNoise>();
  ASSERT_NE(noise, nullptr);
  first.ShakeCamera(0.8f, 0.5f);
  EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.8f);
  h.RunFor(0.4);
  EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0.8f);
  h.RunFor(0.15);
  EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 0);

  GameObject& rig = CreateObject("Rig");
  rig.AddComponent<Camera>();
  CameraShake& second = rig.AddComponent<CameraShake>();
  EXPECT_EQ(CameraShake::Instance, &second);
}

}  // namespace
}  // namespace kw
