// A picture of a campaign battle at the enemy's end, where its rifle post and armoured train
// meet an attack of vehicles and riflemen, at desktop and phone sizes, written into the folder $KW_BATTLE_SHOTS names
// (skipped without it): how the fixed weapons are looked at in the real scene.
#include "battle/battle_fixture.h"
#include "harness/screenshots.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "units/emplacement.h"

namespace kw::test {
namespace {

struct EmplacementsScreenshot : BattleFixture {};

TEST_F(EmplacementsScreenshot, ARiflePostAndATrainMeetAnAttack) {
  auto folder = ScreenshotFolder("KW_BATTLE_SHOTS");
  if (!folder) GTEST_SKIP() << "set KW_BATTLE_SHOTS to a folder to write the pictures";
  OpenLevel("carrow:6");
  StopEnemyWaves();
  // Just inside the train's reach, on the far side of the trench: riflemen behind a tank and an
  // armoured car, so one picture shows the fixed weapons against vehicles.
  for (float y : {-2.2f, 2.0f}) Rifleman(true, 16.0f + 0.2f * y, y);
  PlaceUnit("aldmark_tank", true, 15.0f, 0.9f);
  PlaceUnit("verenne_assault_vehicle", true, 15.6f, -1.0f);
  Camera::Main()->transform().SetPosition({19.0f, 0, Camera::Main()->transform().Position().z});
  // The second shell of the first salvo has just burst.
  h.RunFor(1.35);
  for (PixelSize size : {PixelSize{1280, 720}, PixelSize{640, 360}}) WriteScreenshot(h, *folder, "emplacements", size);
}

}  // namespace
}  // namespace kw::test
