// Pictures of the support attacks in a battle, played through the pointer: the marker dragged
// over the field with the bar glowing red, a strike coming down on the enemy's trench, a gas
// cloud over it. Written into the folder $KW_BATTLE_SHOTS names (skipped without it).
#include <string>

#include "battle/battle_screenshots.h"
#include "battle/level_button_support_attack_ui.h"
#include "battle/level_manager_ui.h"
#include "content/support_attack_data.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace kw::test {
namespace {

class SupportAttackScreenshots : public BattleScreenshots {
 protected:
  Vector2 Centre(int button) const {
    const auto* rect = LevelUI().SupportAttackButtons[static_cast<size_t>(button)]->GetComponent<ui::RectTransform>();
    return ui::ScreenRectOf(*rect).center();
  }
  // The screen point over world x on the band's middle.
  Vector2 Over(float x) const {
    const Vector3 s = Camera::Main()->WorldToScreenPoint({x, 0.5f, 0});
    return {s.x, s.y};
  }
};

TEST_P(SupportAttackScreenshots, AStrikeAndAGasAttack) {
  testBarSupportAttacks = {content->FindSupportAttack("carrow_naval"), content->FindSupportAttack("aldmark_gas")};
  testLevel.StartMoney = 900;
  OpenTestField({{-14, Trench::Ownership::PLAYER}, {-6, Trench::Ownership::PLAYER}, {2, Trench::Ownership::ENEMY}},
                [this] {
                  for (float y : {-2.0f, -0.6f, 0.8f, 2.2f}) {
                    Rifleman(false, 2.1f, y);
                    Rifleman(true, -5.9f, y);
                  }
                });
  StopEnemyWaves();
  // The view on the fight, the enemy's trench right of the middle.
  Camera& camera = *Camera::Main();
  Vector3 at = camera.transform().Position();
  camera.transform().SetPosition({-2, at.y, at.z});
  h.RunFor(1);

  h.Press(Centre(0));
  h.Step();
  h.DragTo(Over(1.5f), 12);
  Shot("support-drag");
  h.Release();
  h.RunFor(1.9);
  Shot("support-strike");
  h.RunFor(4);
  h.Press(Centre(1));
  h.Step();
  h.DragTo(Over(2.5f), 12);
  h.Release();
  h.RunFor(2.5);
  Shot("support-gas");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SupportAttackScreenshots,
                         ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}),
                         ScreenshotSizeName());

}  // namespace
}  // namespace kw::test
