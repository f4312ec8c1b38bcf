// A battle played through its interface keeps its UI laid out as a whole pass would, frame
// after frame, though it lays it out only in frames where something changed.
#include "battle/battle_fixture.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager_ui.h"
#include "battle/trench_ui.h"
#include "harness/layout_check.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace kw::test {
namespace {

class BattleLayoutTest : public BattleFixture {
 protected:
  // Steps, checking the layout after every frame; false at the first frame left behind.
  bool RunChecked(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / GameHarness::FrameTime); ++i) {
      h.Step();
      if (auto laidOut = LaidOutAsAWholePassWould(); !laidOut) {
        ADD_FAILURE() << "frame " << h.engine().Clock().frameCount << ": " << laidOut.message();
        return false;
      }
    }
    return true;
  }
  TrenchUI* PanelAt(float x) {
    for (TrenchUI* p : FindObjectsOfType<TrenchUI>())
      if (p->Trench()->transform().Position().x == x) return p;
    return nullptr;
  }
};

TEST_F(BattleLayoutTest, TheHudPlayedThroughStaysLaidOut) {
  OpenTestField({{-16, Trench::Ownership::PLAYER}, {-6, Trench::Ownership::NONE}});
  LevelButtonUnitUI& rifleman = *LevelUI().UnitButtons[0];
  ASSERT_TRUE(RunChecked(1));
  // Left alone, the battle is laid out only while something moves (the money's rising "+5").
  const uint64_t before = ui::UI().LayoutPasses();
  h.Step(180);
  EXPECT_LT(ui::UI().LayoutPasses() - before, 180u);
  ASSERT_TRUE(Tap(*rifleman.UnitButton));
  for (int i = 0; i < 4; ++i) {
    Spawner().SpawnUnit(RiflemanData(true));
    ASSERT_TRUE(RunChecked(0.4));
  }
  TrenchUI* rear = PanelAt(-16);
  ASSERT_NE(rear, nullptr);
  for (int i = 0; i < 40 && rear->Trench()->SoldiersInTrench.Count() < 4; ++i) ASSERT_TRUE(RunChecked(0.5));
  ASSERT_GE(rear->Trench()->SoldiersInTrench.Count(), 4u);
  // The menu opens over the panel, the field pans under the finger, and the men go forward.
  ASSERT_TRUE(Tap(*rear->ToggleAttackMenuButton));
  ASSERT_TRUE(RunChecked(1));
  h.Press({900, 200});
  h.DragTo({500, 200}, 20);
  h.DragTo({900, 200}, 20);
  h.Release();
  ASSERT_TRUE(RunChecked(1));
  ASSERT_TRUE(Tap(*rear->AttackButton));
  ASSERT_TRUE(RunChecked(3));
}

}  // namespace
}  // namespace kw::test
