// A picture of a battle with explosions, wire, a mine and barrels, at desktop and phone sizes,
// written into the folder $KW_BATTLE_SHOTS names (skipped without it): how the explosives are
// looked at in the real scene.
#include "battle/battle_fixture.h"
#include "combat/explosion.h"
#include "combat/explosive_templates.h"
#include "combat/grenade.h"
#include "harness/screenshots.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/render/camera.h"
#include "world/camera_controller.h"

namespace kw::test {
namespace {

struct ExplosivesScreenshot : BattleFixture {};

TEST_F(ExplosivesScreenshot, ABattleWithBlasts) {
  auto folder = ScreenshotFolder("KW_BATTLE_SHOTS");
  if (!folder) GTEST_SKIP() << "set KW_BATTLE_SHOTS to a folder to write the pictures";
  OpenTestField({{-17.5f, Trench::Ownership::PLAYER}});
  for (float y : {-2.2f, -0.2f, 1.8f}) Instantiate(BarbedWireTemplateName, {-8, y, 0});
  GameObject& cut = Instantiate(BarbedWireTemplateName, {-3.5f, -0.2f, 0});
  Instantiate(MineTemplateName, {-14.5f, -1.6f, 0});
  GameObject& barrel = Instantiate(ExplosiveBarrelTemplateName, {-12.5f, 2.0f, 0});
  Instantiate(ExplosiveBarrelTemplateName, {-11.2f, 2.3f, 0});
  for (float y : {-1.6f, 0.4f, 2.2f}) Rifleman(true, -15.5f, y);
  for (float y : {-1.0f, 1.2f}) Rifleman(false, -5.5f, y);
  h.Step();
  cut.GetComponent<Health>()->TakeDamage(1e6f, Damage::Type::Normal);
  SpawnExplosion(ShellExplosionTemplateName, {-13.5f, -2.4f}, {});
  h.RunFor(1.5);
  ThrowGrenade(GrenadeTemplateName, {-15.2f, 1.2f}, OpposingBlastLayers(true), 1, {-5.5f, 1.2f});
  barrel.GetComponent<Health>()->TakeDamage(1e6f, Damage::Type::Normal);
  SpawnExplosion(ShellExplosionTemplateName, {-9.5f, 0.6f}, OpposingBlastLayers(false));
  h.RunFor(0.3);
  for (PixelSize size : {PixelSize{1280, 720}, PixelSize{640, 360}}) WriteScreenshot(h, *folder, "explosives", size);
}

}  // namespace
}  // namespace kw::test
