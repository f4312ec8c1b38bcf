// Pictures of a campaign battle with its interface, played through the pointer, at desktop and
// phone sizes, written into the folder $KW_BATTLE_SHOTS names (skipped without it): how the HUD
// is looked at, and where the README's picture comes from.
#include <string>

#include "battle/battle_screenshots.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager_ui.h"
#include "battle/trench_ui.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

namespace kw::test {
namespace {

class BattleHudScreenshots : public BattleScreenshots {
 protected:
  TrenchUI* PanelAt(float x) {
    for (TrenchUI* p : FindObjectsOfType<TrenchUI>())
      if (p->Trench()->transform().Position().x == x) return p;
    return nullptr;
  }
  // Drags the field as a finger would until the camera is near x.
  void PanTo(float x) {
    Camera& camera = *Camera::Main();
    const float pixelsPerUnit = static_cast<float>(GetParam().height) / 10;
    const float shift = x - camera.transform().Position().x;
    const Vector2 from{GetParam().width * (shift > 0 ? 0.8f : 0.2f), GetParam().height * 0.3f};
    h.Press(from);
    h.Step();
    h.DragTo({from.x - shift * pixelsPerUnit, from.y}, 20);
    h.Release();
    h.RunFor(0.5);
  }
};

TEST_P(BattleHudScreenshots, ACampaignBattle) {
  OpenLevel("aldmark:1");
  LevelButtonUnitUI& rifleman = *LevelUI().UnitButtons[0];
  for (int i = 0; i < 4; ++i) {
    Tap(*rifleman.UnitButton);
    h.RunFor(0.4);
  }
  Shot("battle-start");
  // The new men join the rear trench, which goes forward into the middle one, and on again.
  TrenchUI* rear = PanelAt(-8);
  ASSERT_TRUE(h.RunUntil([&] { return rear->Trench()->SoldiersInTrench.Count() >= 6; }, 30));
  Tap(*rear->AttackButton);
  Trench* middle = PanelAt(0)->Trench();
  ASSERT_TRUE(h.RunUntil([&] { return middle->SoldiersInTrench.Count() >= 5; }, 30));
  Tap(*rifleman.UnitButton);
  PanTo(3);
  Tap(*PanelAt(0)->AttackButton);
  // Until the first of them opens fire on the enemy's trench.
  ASSERT_TRUE(h.RunUntil(
      [&] {
        for (SoldierController* s : FindObjectsOfType<SoldierController>())
          if (s->IsPlayer && !s->IsDead() && s->CurrentState() > SoldierController::STATE_MOVE) return true;
        return false;
      },
      60));
  // A second wave from the rear fills the middle trench behind them.
  for (int i = 0; i < 3; ++i) {
    Tap(*rifleman.UnitButton);
    h.RunFor(0.3);
  }
  ASSERT_TRUE(h.RunUntil([&] { return rear->Trench()->SoldiersInTrench.Count() >= 3; }, 30));
  PanTo(-4);
  Tap(*rear->AttackButton);
  PanTo(3);
  ASSERT_TRUE(h.RunUntil([&] { return middle->SoldiersInTrench.Count() >= 3; }, 30));
  Tap(*PanelAt(0)->ToggleAttackMenuButton);
  h.RunFor(0.3);
  Shot("battle-fight");
  // Spent out: the button greys, and each purchase has popped its cost.
  while (rifleman.UnitButton->Interactable()) Tap(*rifleman.UnitButton);
  Shot("battle-spent");
}

// A trench filled with 31 men bought one after another, as a player holding the line does.
TEST_P(BattleHudScreenshots, AFullTrench) {
  OpenLevel("aldmark:1");
  StopEnemyWaves();
  TrenchUI* rear = PanelAt(-8);
  for (int i = 0; i < 31; ++i) {
    Spawner().SpawnUnit(RiflemanData(true));
    h.RunFor(0.3);
  }
  ASSERT_TRUE(h.RunUntil([&] { return rear->Trench()->SoldiersInTrench.Count() >= 31; }, 60));
  h.RunFor(1);
  PanTo(-4);
  Shot("trench-full");
}

// A trench at the field's left end, where the view stops: its panel and open menu stay on the
// screen, and the menu's emptied entry waits greyed in its place.
TEST_P(BattleHudScreenshots, AMenuAtTheScreensEdge) {
  testBarUnits = {&RiflemanData(true), content->FindUnit("aldmark_machinegunner")};
  OpenTestField({{-19.4f, Trench::Ownership::NONE}, {-10, Trench::Ownership::NONE}});
  StopEnemyWaves();
  TrenchUI* edge = PanelAt(-19.4f);
  Spawner().SpawnUnit(*testBarUnits[0]);
  Spawner().SpawnUnit(*testBarUnits[1]);
  h.RunFor(0.4);
  Spawner().SpawnUnit(*testBarUnits[0]);
  ASSERT_TRUE(h.RunUntil([&] { return edge->Trench()->SoldiersInTrench.Count() >= 3; }, 20));
  h.RunFor(0.5);
  ASSERT_TRUE(Tap(*edge->ToggleAttackMenuButton));
  Shot("trench-menu-edge");
  ASSERT_TRUE(Tap(*edge->TrenchAttackMenuButtons[1]->GetComponent<ui::Button>()));
  h.RunFor(0.5);
  Shot("trench-menu-emptied");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleHudScreenshots,
                         ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}, PixelSize{2340, 1080},
                                           PixelSize{1440, 1080}),
                         ScreenshotSizeName());

}  // namespace
}  // namespace kw::test
