// Dragging a support attack from its button on the unit bar onto the field, through the pointer.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/bar_cancel_effect.h"
#include "battle/battle_fixture.h"
#include "battle/level_button_support_attack_ui.h"
#include "battle/level_manager_ui.h"
#include "content/support_attack_data.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "support/artillery_strike.h"
#include "support/draggable.h"
#include "util/toast_ui.h"

namespace kw::test {
namespace {

// Opens a field with one trench a side, puts two attacks on the bar and logs money changes. Tests
// drive the bar with the harness pointer, then look at the marker, the level's current attack and
// the charges.
class SupportAttackDragTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    barrage = content->FindSupportAttack("aldmark_barrage");
    gas = content->FindSupportAttack("aldmark_gas");
    // The order here is the button order: Button(0) is the barrage and Button(1) the gas.
    testBarSupportAttacks = {barrage, gas};
    testLevel.StartMoney = 1000;
    OpenTestField({{-8, Trench::Ownership::PLAYER}, {8, Trench::Ownership::ENEMY}});
    StopEnemyWaves();
    // Subscribed once the field is open, so the log starts with changes made during the test. Each
    // entry is signed: going from 1000 to 800 logs -200.
    moneyEvents = LevelManager::Instance->OnMoneyChanged.Subscribe(
        [this](int before, int now) { changes.push_back(now - before); });
  }

  LevelButtonSupportAttackUI& Button(int i) const {
    return *LevelUI().SupportAttackButtons[static_cast<size_t>(i)]->GetComponent<LevelButtonSupportAttackUI>();
  }
  // Screen coordinates, the same space ScreenOf returns and the harness pointer takes.
  Vector2 Centre(const LevelButtonSupportAttackUI& b) const {
    return ui::ScreenRectOf(*b.GetComponent<ui::RectTransform>()).center();
  }
  // The screen point of a world height, dx units right of the view's middle.
  Vector2 ScreenOf(float dx, float worldY) const {
    // Only x is relative to the view: with the camera at x = -3, dx = 2 means world x = -1, while
    // worldY is used as given.
    const float x = Camera::Main()->transform().Position().x + dx;
    const Vector3 s = Camera::Main()->WorldToScreenPoint({x, worldY, 0});
    return {s.x, s.y};
  }
  bool CancelShown() const { return LevelUI().UnitBarCancelEffect->ActiveSelf(); }
  // Null whenever no marker is on the field, which the tests use to tell a live drag from an ended
  // one.
  Draggable* Marker() const { return LevelManager::Instance->DraggableSupportAttackPrefab(); }
  // Charges made by support attacks: the money changes other than the timer's rises.
  std::vector<int> Charges() const {
    std::vector<int> out;
    // A log of {+5, -200, +5} gives {-200}. The sign is kept, so tests compare with the negated
    // price.
    for (int c : changes)
      if (c < 0) out.push_back(c);
    return out;
  }
  // Press the button, drag up to the field point.
  void PickUp(const LevelButtonSupportAttackUI& b, Vector2 to) {
    // The press gets a frame of its own before the pointer starts to move.
    h.Press(Centre(b));
    h.Step();
    h.DragTo(to, 8);
  }

  SupportAttackData* barrage = nullptr;
  SupportAttackData* gas = nullptr;
  std::vector<int> changes;
  // Its callback writes to changes. Being declared after it, this member is destroyed first.
  ScopedConnection moneyEvents;
};

TEST_F(SupportAttackDragTest, ADropOnTheFieldPlacesTheAttackAndChargesItOnceAtTheDrop) {
  ASSERT_EQ(Button(0).SupportAttack(), barrage);
  ASSERT_TRUE(Button(0).Interactable());
  // World height of the bar's upper edge; the heights added to it below give points on the field
  // just above the bar.
  const float barTop = LevelManager::Instance->TopOfUnitBarInWorldPositionY();
  PickUp(Button(0), ScreenOf(2, barTop + 1));
  ASSERT_NE(Marker(), nullptr);
  EXPECT_TRUE(CancelShown());
  EXPECT_FLOAT_EQ(Marker()->transform().Position().y, Draggable::LockedY) << "a strike keeps to the band's middle";
  h.DragTo(ScreenOf(4, barTop + 5), 4);
  // The 4 matches the dx of the last drag, and the camera's x is read again here, after the drag.
  const float droppedX = Camera::Main()->transform().Position().x + 4;
  EXPECT_NEAR(Marker()->transform().Position().x, droppedX, 1e-3f);
  EXPECT_FLOAT_EQ(Marker()->transform().Position().y, Draggable::LockedY);
  EXPECT_TRUE(Charges().empty()) << "nothing is paid while dragging";

  h.Release();
  h.Step();  // the drop is an order: it lands at the start of the next frame
  EXPECT_EQ(LevelManager::Instance->CurrentSupportAttackData, nullptr);
  EXPECT_EQ(Marker(), nullptr);
  EXPECT_FALSE(CancelShown());
  h.Step();
  // Comparing the whole list proves both the amount and that there was a single charge.
  EXPECT_EQ(Charges(), (std::vector<int>{-barrage->LevelPrice()}));
  // The strike is under way where it was dropped.
  auto* strike = FindObjectOfType<ArtilleryStrike>();
  ASSERT_NE(strike, nullptr);
  GameObject& placed = strike->gameObject();
  // The delay is asked of the strike itself, and the extra 0.1 s takes the clock just past the
  // first explosion.
  h.RunFor(strike->TimeBeforeAttackStarts() + 0.1);
  EXPECT_GE(strike->ExplosionsGoneOff(), 1);
  EXPECT_NEAR(placed.transform().Position().x, droppedX, 1e-3f);
  // The strike is given more time to run, to show that later explosions add no further charge.
  h.RunFor(3);
  EXPECT_EQ(Charges().size(), 1u);
}

// Every way a drag can end without a drop on the field: nothing is placed and nothing is paid.
TEST_F(SupportAttackDragTest, ADragThatEndsOffTheFieldCostsNothing) {
  const float barTop = LevelManager::Instance->TopOfUnitBarInWorldPositionY();
  const PixelSize screen = h.engine().System<RenderSystem>().OutputSize();
  // Screen y grows downwards from the window's top, so -40 lies above it, and width + 60 lies
  // beyond the right edge.
  struct Case {
    const char* name;
    Vector2 release;
  } cases[] = {
      {"back over the bar", Centre(Button(1))},
      {"above the top of the window", {Centre(Button(0)).x, -40}},
      {"past the window's right edge", {static_cast<float>(screen.width) + 60, ScreenOf(0, barTop + 2).y}},
  };
  // The cases share one field, so each has to leave the bar ready for the next drag. Charges and
  // strikes are checked once, after the loop, and so cover all three.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PickUp(Button(0), ScreenOf(1, barTop + 2));
    ASSERT_NE(Marker(), nullptr);
    // Watches the marker's object itself: Marker() turns null as soon as the drag leaves the
    // field, and the object has expired one frame later.
    Ref<GameObject> first(&Marker()->gameObject());
    h.DragTo(c.release, 4);
    EXPECT_EQ(Marker(), nullptr) << "the marker goes off the field";
    EXPECT_TRUE(CancelShown()) << "the red bar stays on until the release";
    h.Step();
    EXPECT_TRUE(first.Expired());
    h.Release();
    h.Step();
    EXPECT_EQ(LevelManager::Instance->CurrentSupportAttackData, nullptr);
    EXPECT_FALSE(CancelShown());
  }
  EXPECT_TRUE(Charges().empty());
  EXPECT_TRUE(FindObjectsOfType<ArtilleryStrike>().empty());
}

TEST_F(SupportAttackDragTest, ReleasingOverTheBarInTheFrameOfTheLastMoveStillCancels) {
  const float barTop = LevelManager::Instance->TopOfUnitBarInWorldPositionY();
  PickUp(Button(0), ScreenOf(1, barTop + 2));
  ASSERT_NE(Marker(), nullptr);
  // No frame is stepped between the move and the release, so the drop must be judged by where the
  // pointer is now and not by what an earlier update saw.
  h.MoveTo(Centre(Button(0)));
  h.Release();
  h.Step();
  EXPECT_TRUE(Charges().empty());
  h.Step();
  EXPECT_TRUE(FindObjectsOfType<ArtilleryStrike>().empty());
}

TEST_F(SupportAttackDragTest, ATapShowsTheHintAndBouncesButStartsNothing) {
  ToastUI& hint = *LevelUI().SupportAttackDragHintToast;
  // Press and release at one point, with no drag between them.
  h.Click(Centre(Button(1)));
  h.Step();
  EXPECT_TRUE(hint.IsRunning());
  EXPECT_TRUE(Button(1).IsBouncing());
  float highest = Button(1).Face->AnchoredPosition().y;
  // The height is sampled once a frame, so the true peak can fall between two samples; hence the
  // tolerance of 1 on the peak, while the resting place is compared as a float without one.
  while (Button(1).IsBouncing()) {
    h.Step();
    highest = std::max(highest, Button(1).Face->AnchoredPosition().y);
  }
  EXPECT_NEAR(highest, Button(1).DefaultPositionY() + LevelButtonSupportAttackUI::BounceHeight, 1.0f);
  EXPECT_FLOAT_EQ(Button(1).Face->AnchoredPosition().y, Button(1).DefaultPositionY());
  EXPECT_EQ(Marker(), nullptr);
  EXPECT_EQ(LevelManager::Instance->CurrentSupportAttackData, nullptr);
  EXPECT_TRUE(Charges().empty());
}

TEST_F(SupportAttackDragTest, AnUnaffordableButtonIsGreyStartsNoDragAndGivesNoHint) {
  // One below the price is the nearest amount that must fail; the end of the test sets exactly the
  // price, which must pass.
  LevelManager::Instance->SetCurrentMoney(barrage->LevelPrice() - 1);
  h.Step();
  EXPECT_FALSE(Button(0).Interactable());
  EXPECT_FALSE(Button(0).SlotButton->Interactable());
  EXPECT_EQ(Button(0).Icon->Material().GetKind(), Material::Kind::Grayscale);
  // Lowering the money above can itself be logged as a negative change, which Charges would count
  // as a payment.
  changes.clear();
  h.Click(Centre(Button(0)));
  h.Step();
  EXPECT_FALSE(LevelUI().SupportAttackDragHintToast->IsRunning());
  PickUp(Button(0), ScreenOf(1, LevelManager::Instance->TopOfUnitBarInWorldPositionY() + 2));
  EXPECT_EQ(Marker(), nullptr);
  h.Release();
  h.Step();
  EXPECT_TRUE(Charges().empty());
  // Money that covers the price again brings the button back at once.
  LevelManager::Instance->SetCurrentMoney(barrage->LevelPrice());
  // Checked without a step in between, so the button has to react to the money change itself and
  // not to the next frame.
  EXPECT_TRUE(Button(0).Interactable());
  EXPECT_EQ(Button(0).Icon->Material().GetKind(), Material::Kind::Default);
}

// A second press arriving while a drag is under way (a second finger, or a press the first
// drag's release never reached): the first drag ends without charge, the second is paid once.
TEST_F(SupportAttackDragTest, ASecondDragReplacesTheFirstAndOnlyItIsPaid) {
  const float barTop = LevelManager::Instance->TopOfUnitBarInWorldPositionY();
  PickUp(Button(0), ScreenOf(1, barTop + 2));
  ASSERT_NE(Marker(), nullptr);
  GameObject* first = &Marker()->gameObject();
  // The harness pointer is still held from the first drag, so the second press is handed straight
  // to the button.
  ui::PointerEventData press;
  Button(1).OnPointerDown(press);
  // The press alone switches the current attack and removes the old marker; a new marker appears
  // once the pointer moves over the field again.
  EXPECT_EQ(LevelManager::Instance->CurrentSupportAttackData, gas);
  EXPECT_EQ(Marker(), nullptr);
  h.DragTo(ScreenOf(3, barTop + 2), 3);
  ASSERT_NE(Marker(), nullptr);
  // Only the addresses are compared; the first marker's object is not read through this pointer.
  EXPECT_NE(&Marker()->gameObject(), first);
  h.Release();
  // Two frames, as for a plain drop: the order lands in the first, and the charge is looked for
  // after the second.
  h.Step(2);
  EXPECT_EQ(Charges(), (std::vector<int>{-gas->LevelPrice()}));
  EXPECT_TRUE(FindObjectsOfType<ArtilleryStrike>().empty()) << "the barrage never landed";
}

TEST_F(SupportAttackDragTest, APopupOverTheFieldEndsTheDragUnpaid) {
  PickUp(Button(0), ScreenOf(1, LevelManager::Instance->TopOfUnitBarInWorldPositionY() + 2));
  ASSERT_NE(Marker(), nullptr);
  // Called directly, so the pointer stays down on the drag while the popup opens.
  LevelUI().OnClickPause();
  h.Step();
  EXPECT_EQ(Marker(), nullptr);
  EXPECT_EQ(LevelManager::Instance->CurrentSupportAttackData, nullptr);
  // The release comes after the drag has ended and must not be taken for a drop.
  h.Release();
  h.Step();
  EXPECT_TRUE(Charges().empty());
}

}  // namespace
}  // namespace kw::test
