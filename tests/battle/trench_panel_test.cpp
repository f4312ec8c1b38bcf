// The trench panels driven through the pointer on a small field: what each shows for its
// trench's state, and the orders they give.
#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/battle_hud_art.h"
#include "battle/trench_garrison_ui.h"
#include "battle/trench_ui.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "world/camera_controller.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kw::test {
namespace {

class TrenchPanelTest : public BattleFixture {
 protected:
  // Both trenches in view from the camera's start at the field's left end.
  static constexpr float RearX = -16, FrontX = -6;

  void SetUp() override {
    BattleFixture::SetUp();
    OpenTestField({{RearX, Trench::Ownership::PLAYER}, {FrontX, Trench::Ownership::NONE}});
  }
  TrenchUI& Panel(float x) {
    for (TrenchUI* p : FindObjectsOfType<TrenchUI>())
      if (p->Trench()->transform().Position().x == x) return *p;
    ADD_FAILURE() << "no panel at " << x;
    return *FindObjectsOfType<TrenchUI>().front();
  }
  Trench& TrenchAt(float x) { return *Panel(x).Trench(); }
  // A player rifleman walked into the trench as if bought from bar position menuIndex; he is
  // settled when this returns.
  SoldierController& Occupant(float x, int menuIndex = 0) {
    const float y = -1.0f + 0.4f * static_cast<float>(TrenchAt(x).SoldiersInTrench.Count());
    SoldierController& s = Rifleman(true, x - 0.6f, y);
    h.Step();  // his first frame gave him the bar's index; he is still walking in
    s.TrenchAttackMenuIndex = menuIndex;
    EXPECT_TRUE(h.RunUntil([&] { return TrenchAt(x).SoldiersInTrench.Contains(&s); }, 5));
    return s;
  }
  static bool Shown(const ui::Button* b) { return b->gameObject().ActiveInHierarchy(); }
  // Which of the panel's five order buttons show, left to right.
  static std::vector<bool> Orders(const TrenchUI& p) {
    return {Shown(p.RetreatFromTrenchButton), Shown(p.ToggleLockButton), Shown(p.ToggleAttackMenuButton),
            Shown(p.AttackButton), Shown(p.RetreatFromBattlefieldButton)};
  }
  // Amount shown by each menu entry, -1 for a hidden one.
  static std::vector<int> Entries(const TrenchUI& p) {
    std::vector<int> amounts;
    for (const TrenchAttackButtonUI* e : p.TrenchAttackMenuButtons)
      amounts.push_back(e->gameObject().ActiveInHierarchy() ? std::stoi(e->AmountLabel->GetText()) : -1);
    return amounts;
  }
};

using Shows = std::vector<bool>;  // retreat, lock, menu, attack, recall

TEST_F(TrenchPanelTest, ThePanelsStandOnTheUnitBarAndTheLeftmostIsMarked) {
  EXPECT_TRUE(Panel(RearX).IsLeftmostTrench);
  EXPECT_FALSE(Panel(FrontX).IsLeftmostTrench);
  for (float x : {RearX, FrontX}) {
    const Vector3 p = Panel(x).transform().Position();
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_NEAR(p.y, LevelManager::Instance->TopOfUnitBarInWorldPositionY() + 0.2f, 1e-4f);
    // Nobody in either: nothing to order, and the rear trench was the player's from the start.
    EXPECT_EQ(Orders(Panel(x)), Shows(5, false));
  }
}

TEST_F(TrenchPanelTest, TheLeftmostTrenchOffersAttackButNoRetreat) {
  Occupant(RearX);
  EXPECT_EQ(Orders(Panel(RearX)), (Shows{false, false, true, true, false}));
}

TEST_F(TrenchPanelTest, TakingATrenchShowsItsLockAndRetreat) {
  Occupant(FrontX);
  EXPECT_EQ(TrenchAt(FrontX).CurrentOwnership(), Trench::Ownership::PLAYER);
  EXPECT_EQ(Orders(Panel(FrontX)), (Shows{true, true, true, true, false}));
}

TEST_F(TrenchPanelTest, TheMenuCountsEachBarPositionAndSendsOutOnlyItsSoldiers) {
  TrenchUI& panel = Panel(FrontX);
  SoldierController& a = Occupant(FrontX, 0);
  SoldierController& b = Occupant(FrontX, 0);
  SoldierController& gunner = Occupant(FrontX, 2);
  ASSERT_TRUE(Tap(*panel.ToggleAttackMenuButton));
  ASSERT_TRUE(panel.IsAttackMenuOpen());
  EXPECT_EQ(panel.AttackMenuIconImage->Sprite(), HudSprite(hud_art::MenuRetract));
  EXPECT_EQ(Entries(panel), (std::vector<int>{2, -1, 1, -1, -1, -1, -1}));

  // An arrival counts at once while the menu is open.
  Occupant(FrontX, 2);
  EXPECT_EQ(Entries(panel), (std::vector<int>{2, -1, 2, -1, -1, -1, -1}));

  ASSERT_TRUE(Tap(*panel.TrenchAttackMenuButtons[2]->GetComponent<ui::Button>()));
  EXPECT_EQ(Entries(panel), (std::vector<int>{2, -1, 0, -1, -1, -1, -1}));
  EXPECT_FALSE(TrenchAt(FrontX).SoldiersInTrench.Contains(&gunner));
  EXPECT_TRUE(TrenchAt(FrontX).SoldiersInTrench.Contains(&a));
  EXPECT_TRUE(TrenchAt(FrontX).SoldiersInTrench.Contains(&b));
  // Out of the trench, the ones sent out can be called back from here.
  EXPECT_TRUE(h.RunUntil([&] { return Shown(panel.RetreatFromBattlefieldButton); }, 3));

  // The last two leave: the menu closes and its toggle shows the opening chevron again.
  ASSERT_TRUE(Tap(*panel.TrenchAttackMenuButtons[0]->GetComponent<ui::Button>()));
  EXPECT_FALSE(panel.IsAttackMenuOpen());
  EXPECT_EQ(panel.AttackMenuIconImage->Sprite(), HudSprite(hud_art::MenuExpand));
  EXPECT_EQ(Orders(panel), (Shows{false, true, false, false, true}));
}

// A second tap at the same place must not land on another type: while the menu is open its
// entries stay where they opened, an emptied one greyed and deaf until the menu closes.
TEST_F(TrenchPanelTest, MenuEntriesKeepTheirPlacesWhileTheMenuIsOpen) {
  TrenchUI& panel = Panel(FrontX);
  Occupant(FrontX, 0);
  Occupant(FrontX, 2);
  Occupant(FrontX, 2);
  ASSERT_TRUE(Tap(*panel.ToggleAttackMenuButton));
  auto button = [&](int i) { return panel.TrenchAttackMenuButtons[static_cast<size_t>(i)]->GetComponent<ui::Button>(); };
  auto centre = [&](int i) { return ui::ScreenRectOf(*button(i)->GetComponent<ui::RectTransform>()).center(); };
  const Vector2 first = centre(0), second = centre(2);

  ASSERT_TRUE(Tap(*button(0)));
  EXPECT_EQ(Entries(panel), (std::vector<int>{0, -1, 2, -1, -1, -1, -1}));
  EXPECT_FALSE(button(0)->Interactable());
  EXPECT_EQ(panel.TrenchAttackMenuButtons[0]->Icon->Material(), Material::Grayscale());
  EXPECT_NEAR(centre(0).x, first.x, 0.5f);
  EXPECT_NEAR(centre(2).x, second.x, 0.5f);
  // The same spot again: nobody leaves.
  h.Click(first);
  h.Step();
  EXPECT_EQ(TrenchAt(FrontX).SoldiersInTrench.Count(), 2u);

  // A type new to the trench joins beside them without moving them, and one that comes back
  // wakes its entry where it was.
  Occupant(FrontX, 1);
  Occupant(FrontX, 0);
  h.Step();
  EXPECT_EQ(Entries(panel), (std::vector<int>{1, 1, 2, -1, -1, -1, -1}));
  EXPECT_TRUE(button(0)->Interactable());
  EXPECT_EQ(panel.TrenchAttackMenuButtons[0]->Icon->Material(), Material::Default());
  EXPECT_NEAR(centre(0).x, first.x, 0.5f);
  EXPECT_NEAR(centre(2).x, second.x, 0.5f);
  const float pitch = second.x - first.x;
  EXPECT_GE(std::fabs(centre(1).x - first.x), pitch * 0.99f);
  EXPECT_GE(std::fabs(centre(1).x - second.x), pitch * 0.99f);

  // Closed and opened again, the menu lays out afresh, in bar order.
  ASSERT_TRUE(Tap(*panel.ToggleAttackMenuButton));
  ASSERT_FALSE(panel.IsAttackMenuOpen());
  ASSERT_TRUE(Tap(*panel.ToggleAttackMenuButton));
  EXPECT_LT(centre(0).x, centre(1).x);
  EXPECT_LT(centre(1).x, centre(2).x);
}

TEST_F(TrenchPanelTest, AttackSendsEveryoneOutAndRecallBringsThemBack) {
  TrenchUI& rear = Panel(RearX);
  SoldierController& a = Occupant(RearX);
  SoldierController& b = Occupant(RearX);
  ASSERT_TRUE(Tap(*rear.AttackButton));
  EXPECT_TRUE(TrenchAt(RearX).SoldiersInTrench.Empty());
  ASSERT_TRUE(h.RunUntil([&] { return TrenchAt(RearX).SoldiersInBattlefield.Count() == 2; }, 5));
  EXPECT_EQ(Orders(rear), (Shows{false, false, false, false, true}));

  ASSERT_TRUE(Tap(*rear.RetreatFromBattlefieldButton));
  EXPECT_TRUE(a.IsRetreating());
  EXPECT_TRUE(b.IsRetreating());
  EXPECT_FALSE(Shown(rear.RetreatFromBattlefieldButton));
  ASSERT_TRUE(h.RunUntil([&] { return TrenchAt(RearX).SoldiersInTrench.Count() == 2; }, 20));
  EXPECT_EQ(Orders(rear), (Shows{false, false, true, true, false}));
}

// The panel changes with the battle, not with the finger: an order button stays where it was
// when others show or hide, so a tap aimed at it does not land on its neighbour.
TEST_F(TrenchPanelTest, OrderButtonsKeepTheirPlacesWhileOthersShowAndHide) {
  TrenchUI& front = Panel(FrontX);
  Occupant(FrontX, 0);
  Occupant(FrontX, 1);
  auto centre = [](const ui::Button* b) {
    const Rect r = ui::ScreenRectOf(*b->GetComponent<ui::RectTransform>());
    return Vector2{r.x + r.width / 2, r.y + r.height / 2};
  };
  const std::vector<const ui::Button*> buttons = {front.RetreatFromTrenchButton, front.ToggleLockButton,
                                                  front.ToggleAttackMenuButton, front.AttackButton,
                                                  front.RetreatFromBattlefieldButton};
  ASSERT_EQ(Orders(front), (Shows{true, true, true, true, false}));
  std::vector<Vector2> before;
  for (const ui::Button* b : buttons) before.push_back(centre(b));

  // One soldier sent out through the menu: the recall shows beside the others.
  ASSERT_TRUE(Tap(*front.ToggleAttackMenuButton));
  ASSERT_TRUE(Tap(*front.TrenchAttackMenuButtons[0]->GetComponent<ui::Button>()));
  ASSERT_TRUE(h.RunUntil([&] { return Shown(front.RetreatFromBattlefieldButton); }, 5));
  h.Step();
  ASSERT_EQ(Orders(front), (Shows{true, true, true, true, true}));
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(centre(buttons[i]).x, before[i].x, 0.5f);
    EXPECT_NEAR(centre(buttons[i]).y, before[i].y, 0.5f);
  }
  // The trench emptied: the lock and the recall stay put.
  const Vector2 recall = centre(front.RetreatFromBattlefieldButton);
  ASSERT_TRUE(Tap(*front.AttackButton));
  ASSERT_TRUE(h.RunUntil([&] { return !Shown(front.AttackButton); }, 5));
  h.Step();
  ASSERT_EQ(Orders(front), (Shows{false, true, false, false, true}));
  EXPECT_NEAR(centre(front.ToggleLockButton).x, before[1].x, 0.5f);
  EXPECT_NEAR(centre(front.RetreatFromBattlefieldButton).x, recall.x, 0.5f);
}

TEST_F(TrenchPanelTest, RetreatSendsTheTrenchBackToTheOneBehind) {
  SoldierController& s = Occupant(FrontX);
  ASSERT_TRUE(Tap(*Panel(FrontX).RetreatFromTrenchButton));
  EXPECT_TRUE(s.IsRetreating());
  EXPECT_TRUE(TrenchAt(FrontX).SoldiersInTrench.Empty());
  // Empty but still the player's: only the lock is left.
  EXPECT_EQ(Orders(Panel(FrontX)), (Shows{false, true, false, false, false}));
  ASSERT_TRUE(h.RunUntil([&] { return TrenchAt(RearX).SoldiersInTrench.Contains(&s); }, 30));
  EXPECT_FALSE(s.IsRetreating());
}

TEST_F(TrenchPanelTest, ALockedTrenchKeepsItsSoldiersAndLetsTheAdvancePass) {
  TrenchUI& front = Panel(FrontX);
  SoldierController& holder = Occupant(FrontX);
  ASSERT_TRUE(Tap(*front.ToggleLockButton));
  EXPECT_TRUE(TrenchAt(FrontX).Locked);
  EXPECT_EQ(front.LockIconImage->Sprite(), HudSprite(hud_art::Locked));

  SoldierController& runner = Rifleman(true, FrontX - 3, 1.5f);
  ASSERT_TRUE(h.RunUntil([&] { return runner.transform().Position().x > FrontX + 1.5f; }, 20));
  EXPECT_FALSE(TrenchAt(FrontX).SoldiersInTrench.Contains(&runner));
  EXPECT_TRUE(TrenchAt(FrontX).SoldiersInTrench.Contains(&holder));

  // Twice: open again, with the open padlock.
  ASSERT_TRUE(Tap(*front.ToggleLockButton));
  EXPECT_FALSE(TrenchAt(FrontX).Locked);
  EXPECT_EQ(front.LockIconImage->Sprite(), HudSprite(hud_art::Unlocked));
}

TEST_F(TrenchPanelTest, WhenTheEnemyTakesATrenchEveryButtonHides) {
  TrenchUI& front = Panel(FrontX);
  SoldierController& holder = Occupant(FrontX);
  ASSERT_TRUE(Tap(*front.ToggleAttackMenuButton));
  ASSERT_TRUE(Tap(*front.ToggleLockButton));
  Kill(holder);
  h.Step();
  Rifleman(false, FrontX + 0.1f, 0.5f);
  ASSERT_TRUE(h.RunUntil([&] { return TrenchAt(FrontX).CurrentOwnership() == Trench::Ownership::ENEMY; }, 10));
  h.Step();
  EXPECT_EQ(Orders(front), Shows(5, false));
  EXPECT_FALSE(front.IsAttackMenuOpen());
  EXPECT_FALSE(TrenchAt(FrontX).Locked);
  EXPECT_EQ(front.LockIconImage->Sprite(), HudSprite(hud_art::Unlocked));
}

TEST_F(TrenchPanelTest, AFingerOnAPanelButtonNeverPansTheField) {
  TrenchUI& rear = Panel(RearX);
  Occupant(RearX);
  Camera& camera = *Camera::Main();
  const float startX = camera.transform().Position().x;
  const Vector2 centre = ui::ScreenRectOf(*rear.AttackButton->GetComponent<ui::RectTransform>()).center();
  h.Press(centre);
  h.Step();
  h.DragTo({centre.x - 300, centre.y});
  h.Release();
  h.Step(3);
  EXPECT_FLOAT_EQ(camera.transform().Position().x, startX);
  // Dragged off, the press is no order either.
  EXPECT_EQ(TrenchAt(RearX).SoldiersInTrench.Count(), 1u);

  // The same drag on the open field pans.
  h.Press({centre.x, centre.y - 250});
  h.Step();
  h.DragTo({centre.x - 300, centre.y - 250});
  h.Release();
  h.Step(3);
  EXPECT_GT(camera.transform().Position().x, startX + 1);
}

// How many men hold a trench shows on it, for either side, in letters a phone can read.
TEST_F(TrenchPanelTest, EachTrenchShowsHowManyHoldIt) {
  auto badge = [&](float x) { return Panel(x).Trench()->gameObject().GetComponentInChildren<TrenchGarrisonUI>(true); };
  ASSERT_NE(badge(FrontX), nullptr);
  ASSERT_NE(badge(RearX), nullptr);
  EXPECT_FALSE(badge(FrontX)->IsShown()) << "nobody in it";
  Occupant(FrontX);
  SoldierController& second = Occupant(FrontX);
  EXPECT_TRUE(badge(FrontX)->IsShown());
  EXPECT_EQ(badge(FrontX)->CountLabel->GetText(), "2");
  // At 640 x 360 the figures stand at least 12 pixels tall.
  const float perUnit = 360.0f / 10;
  EXPECT_GE(badge(FrontX)->CountLabel->FontSize() * badge(FrontX)->transform().LossyScale().y * perUnit, 12);
  Kill(second);
  h.Step();
  EXPECT_EQ(badge(FrontX)->CountLabel->GetText(), "1");
  ASSERT_TRUE(Tap(*Panel(FrontX).AttackButton));
  EXPECT_FALSE(badge(FrontX)->IsShown());

  // The enemy's garrison is counted too, in its own colour.
  Rifleman(false, RearX + 0.6f, 0.5f);
  ASSERT_TRUE(h.RunUntil([&] { return TrenchAt(RearX).SoldiersInTrench.Count() == 1; }, 5));
  EXPECT_TRUE(badge(RearX)->IsShown());
  EXPECT_EQ(badge(RearX)->CountLabel->GetText(), "1");
  EXPECT_NE(badge(RearX)->CountLabel->GetColor(), badge(FrontX)->CountLabel->GetColor());
}

// Trenches near the ends of the field, where the view stops: their panels would reach past the
// screen's edge.
class TrenchPanelAtTheEdgeTest : public BattleFixture {
 protected:
  static constexpr float LeftX = -19.5f, RightX = 19.4f;
  void SetUp() override {
    BattleFixture::SetUp();
    OpenTestField({{LeftX, Trench::Ownership::PLAYER}, {RightX, Trench::Ownership::NONE}});
  }
  TrenchUI& Panel(float x) {
    for (TrenchUI* p : FindObjectsOfType<TrenchUI>())
      if (p->Trench()->transform().Position().x == x) return *p;
    ADD_FAILURE() << "no panel at " << x;
    return *FindObjectsOfType<TrenchUI>().front();
  }
  void Occupy(float x) {
    SoldierController& s = Rifleman(true, x - 0.6f, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return Panel(x).Trench()->SoldiersInTrench.Contains(&s); }, 5));
    h.Step();
  }
  // The screen span of what the panel shows.
  std::pair<float, float> ShownSpan(TrenchUI& panel) {
    float lo = 1e9f, hi = -1e9f;
    for (ui::Button* b : panel.gameObject().GetComponentsInChildren<ui::Button>()) {
      const Rect r = ui::ScreenRectOf(*b->GetComponent<ui::RectTransform>());
      lo = std::min(lo, r.x);
      hi = std::max(hi, r.x + r.width);
    }
    return {lo, hi};
  }
  void ExpectInsideTheScreen(TrenchUI& panel) {
    const auto [lo, hi] = ShownSpan(panel);
    const float width = static_cast<float>(h.engine().System<RenderSystem>().OutputSize().width);
    EXPECT_GE(lo, -0.5f);
    EXPECT_LE(hi, width + 0.5f);
    // Still over its own trench.
    const float trenchX = Camera::Main()->WorldToScreenPoint(panel.Trench()->transform().Position()).x;
    EXPECT_LE(lo, trenchX + 0.5f);
    EXPECT_GE(hi, trenchX - 0.5f);
  }
  void LookAt(float cameraX) {
    Transform& camera = Camera::Main()->transform();
    camera.SetPosition({cameraX, camera.Position().y, camera.Position().z});
    h.Step();
  }
};

TEST_F(TrenchPanelAtTheEdgeTest, APanelAtTheScreensEdgeIsKeptInsideIt) {
  Occupy(LeftX);
  {
    SCOPED_TRACE("left end");
    ExpectInsideTheScreen(Panel(LeftX));
  }
  Occupy(RightX);
  LookAt(CameraController::Instance->MaxCameraPositionX());
  ASSERT_TRUE(Tap(*Panel(RightX).ToggleAttackMenuButton));
  {
    SCOPED_TRACE("right end, menu open");
    ExpectInsideTheScreen(Panel(RightX));
  }
  // Panned so the trench leaves the view, its panel goes with it rather than waiting at the edge.
  LookAt(RightX - 10);
  {
    SCOPED_TRACE("trench at the edge");
    const auto [lo, hi] = ShownSpan(Panel(RightX));
    const float trenchX = Camera::Main()->WorldToScreenPoint({RightX, 0, 0}).x;
    EXPECT_LE(lo, trenchX + 0.5f);
    EXPECT_GE(hi, trenchX - 0.5f);
  }
}

}  // namespace
}  // namespace kw::test
