// A picture of a battle with vehicles on both sides, a wreck burning among them, at desktop and
// phone sizes, written into the folder $KW_BATTLE_SHOTS names (skipped without it).
#include "battle/battle_fixture.h"
#include "combat/explosion.h"
#include "harness/screenshots.h"
#include "platform/core/engine.h"
#include "units/tank_controller.h"

namespace kw::test {
namespace {

struct VehiclesScreenshot : BattleFixture {};

TEST_F(VehiclesScreenshot, ABattleWithVehicles) {
  auto folder = ScreenshotFolder("KW_BATTLE_SHOTS");
  if (!folder) GTEST_SKIP() << "set KW_BATTLE_SHOTS to a folder to write the pictures";
  OpenTestField({{-10.5f, Trench::Ownership::NONE}});
  PlaceUnit("aldmark_tank", true, -16.5f, 1.6f);
  PlaceUnit("verenne_assault_vehicle", true, -15.5f, -1.8f);
  PlaceUnit("carrow_camel_rider", true, -14.5f, 0);
  for (float y : {-1.2f, 0.8f}) Rifleman(true, -13.5f, y);
  PlaceUnit("ostvald_tank", false, -3, 2.0f);
  UnitController& wreck = PlaceUnit("ostvald_assault_vehicle", false, -7.5f, -2.2f);
  PlaceUnit("sarkan_camel_rider", false, -5, -0.6f);
  for (float y : {-1.6f, 1.0f}) Rifleman(false, -6.5f, y);
  h.Step();
  wreck.Health->TakeDamage(1e6f, Damage::Type::Normal);
  h.RunUntil([] { return !FindObjectsOfType<Explosion>().empty(); }, 10);
  h.RunFor(0.25);
  for (PixelSize size : {PixelSize{1280, 720}, PixelSize{640, 360}}) WriteScreenshot(h, *folder, "vehicles", size);
}

}  // namespace
}  // namespace kw::test
