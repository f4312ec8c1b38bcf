// The unit bar played through the pointer on a real campaign level: buying, the greyed buttons,
// the unit limit, the money pop-ups, and the pop-ups that end or pause the level.
#include <cmath>
#include <string>
#include <vector>

#include "battle/bar_cancel_effect.h"
#include "battle/battle_fixture.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager_ui.h"
#include "battle/level_textbox_ui.h"
#include "battle/money_effect_text.h"
#include "battle/trench_ui.h"
#include "combat/range_manager.h"
#include "combat/range_target.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/render/render_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "units/tank_controller.h"
#include "util/toast_ui.h"

namespace kw::test {
namespace {

class UnitBarTest : public BattleFixture {
 protected:
  // aldmark:1 opens with 300 money, the rifleman (50) alone on the bar, and ticks every 2 s:
  // the tests that count money finish their taps well inside the first tick.
  void SetUp() override {
    BattleFixture::SetUp();
    OpenLevel("aldmark:1");
  }
  LevelButtonUnitUI& UnitButton(int i) { return *LevelUI().UnitButtons[static_cast<size_t>(i)]; }
  bool TapUnit(int i) { return Tap(*UnitButton(i).UnitButton); }
  int Money() const { return LevelManager::Instance->CurrentMoney(); }
  size_t PlayerSoldiers() const {
    size_t n = 0;
    for (SoldierController* s : FindObjectsOfType<SoldierController>())
      if (s->IsPlayer && !s->IsDead()) ++n;
    return n;
  }
  // The texts of the money pop-ups now showing, oldest first.
  std::vector<std::string> MoneyTexts() const {
    std::vector<std::string> texts;
    for (MoneyEffectText* m : FindObjectsOfType<MoneyEffectText>())
      if (!m->gameObject().IsDestroying()) texts.push_back(m->GetComponent<ui::Text>()->GetText());
    return texts;
  }
  // Player-side targets standing far behind the field, so the unit limit can be reached cheaply.
  void AddPlayerTargetsUpTo(size_t count) {
    RangeManager& range = *RangeManager::Instance;
    while (range.Players().size() < count) {
      GameObject& o = CreateObject("Reserve");
      o.transform().SetPosition({-1000, 0, 0});
      range.Add(o.AddComponent<RangeTarget>(), true);
    }
  }
  GameObject& Find(const std::string& name) {
    for (ui::Button* b : FindObjectsOfType<ui::Button>(true))
      if (b->gameObject().Name() == name && b->gameObject().ActiveInHierarchy()) return b->gameObject();
    ADD_FAILURE() << "no active button " << name;
    return LevelUI().gameObject();
  }
};

TEST_F(UnitBarTest, TheBarHoldsTheLevelsUnitsThenEmptySlots) {
  const auto& units = LevelManager::Instance->LevelData->PlayerUnits;
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(UnitButton(0).unitData(), units[0]);
  EXPECT_EQ(UnitButton(0).PriceLabel->GetText(), "50");
  EXPECT_TRUE(UnitButton(0).UnitButton->Interactable());
  for (int i = 1; i < LevelManagerUI::UnitButtonCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(UnitButton(i).UnitButton->Interactable());
    EXPECT_TRUE(UnitButton(i).LockedIcon->ActiveSelf());
    EXPECT_FALSE(UnitButton(i).Icon->gameObject().ActiveSelf());
    EXPECT_FALSE(UnitButton(i).PriceLabel->gameObject().ActiveSelf());
  }
  // The rifleman is a soldier from bar position 0: the trench menus' entry 0 is his.
  EXPECT_EQ(LevelManager::Instance->PlayerSoldiersTrenchAttackMenuIndex.at(units[0]), 0);
}

TEST_F(UnitBarTest, BuyingUntilTheMoneyRunsOutGreysTheButtonAndItRefuses) {
  ASSERT_EQ(Money(), 300);
  const size_t before = PlayerSoldiers();
  for (int bought = 1; bought <= 6; ++bought) {
    ASSERT_TRUE(TapUnit(0));
    EXPECT_EQ(Money(), 300 - 50 * bought);
  }
  EXPECT_EQ(PlayerSoldiers(), before + 6);
  LevelButtonUnitUI& rifleman = UnitButton(0);
  EXPECT_FALSE(rifleman.UnitButton->Interactable());
  EXPECT_EQ(rifleman.Icon->Material().GetKind(), Material::Kind::Grayscale);
  EXPECT_EQ(rifleman.Icon->GetColor(), rifleman.UnaffordableIconColor);

  // A greyed button takes the tap and does nothing.
  ASSERT_TRUE(TapUnit(0));
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(PlayerSoldiers(), before + 6);

  // The price back in hand: white and live at once.
  LevelManager::Instance->SetCurrentMoney(50);
  EXPECT_TRUE(rifleman.UnitButton->Interactable());
  EXPECT_EQ(rifleman.Icon->Material().GetKind(), Material::Kind::Default);
  EXPECT_EQ(rifleman.Icon->GetColor(), Color::white());
  // The soldiers bought answer entry 0 of the trench menus.
  for (SoldierController* s : FindObjectsOfType<SoldierController>())
    if (s->IsPlayer) {
      EXPECT_EQ(s->TrenchAttackMenuIndex, 0);
    }
}

TEST_F(UnitBarTest, AtTheUnitLimitOneMoreIsBoughtBeyondItTheNoticeShowsAndNothingIsTaken) {
  const size_t capacity = static_cast<size_t>(GameManager::Instance->MaxUnitCapacity());
  AddPlayerTargetsUpTo(capacity);
  ASSERT_TRUE(TapUnit(0));
  EXPECT_EQ(Money(), 250);
  EXPECT_EQ(RangeManager::Instance->Players().size(), capacity + 1);
  ToastUI& toast = *LevelUI().MaxUnitCapacityToast;
  EXPECT_FALSE(toast.gameObject().ActiveSelf());

  const size_t soldiers = PlayerSoldiers();
  ASSERT_TRUE(TapUnit(0));
  EXPECT_EQ(Money(), 250);
  EXPECT_EQ(PlayerSoldiers(), soldiers);
  EXPECT_TRUE(toast.gameObject().ActiveSelf());
  EXPECT_TRUE(toast.IsRunning());
}

TEST_F(UnitBarTest, EachMoneyChangePopsASignedAmountThatGoesAway) {
  ASSERT_TRUE(TapUnit(0));
  EXPECT_EQ(MoneyTexts(), std::vector<std::string>{"-50"});
  struct Case {
    int change;
    std::string text;
    Color color;
  };
  const Case cases[] = {{12, "+12", Color(0, 1, 0, 1)}, {0, "0", Color(1, 0, 0, 1)}, {-40, "-40", Color(1, 0, 0, 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LevelManager::Instance->SetCurrentMoney(Money() + c.change);
    MoneyEffectText* newest = FindObjectsOfType<MoneyEffectText>().back();
    const ui::Text& text = *newest->GetComponent<ui::Text>();
    EXPECT_EQ(text.GetText(), c.text);
    EXPECT_EQ(text.GetColor(), c.color);
  }
  EXPECT_EQ(LevelUI().LevelMoneyLabel->GetText(), std::to_string(Money()));
  // About 0.8 s each, then gone.
  h.RunFor(1);
  EXPECT_TRUE(MoneyTexts().empty());
}

// Changes that come together (a purchase on a tick, quick taps) each stay readable: no two
// texts share a line while both can still be read.
TEST_F(UnitBarTest, MoneyTextsThatComeTogetherStackInsteadOfOverprinting) {
  auto overprinted = [] {
    std::vector<Rect> rects;
    for (MoneyEffectText* m : FindObjectsOfType<MoneyEffectText>()) {
      const ui::Text& text = *m->GetComponent<ui::Text>();
      if (!m->gameObject().IsDestroying() && text.Alpha() >= MoneyEffectText::ReadableAlpha)
        rects.push_back(ui::ScreenRectOf(text.rectTransform()));
    }
    for (size_t a = 0; a < rects.size(); ++a)
      for (size_t b = a + 1; b < rects.size(); ++b)
        if (std::fabs(rects[a].center().y - rects[b].center().y) < rects[a].height - 1) return true;
    return false;
  };
  for (int i = 0; i < 3; ++i) LevelManager::Instance->SetCurrentMoney(Money() - 10);
  h.Step();
  EXPECT_EQ(MoneyTexts().size(), 3u);
  EXPECT_FALSE(overprinted());
  // Then a steady stream, each while the last ones still rise or linger at the top.
  for (int frame = 0; frame < 120; ++frame) {
    if (frame % 11 == 0) LevelManager::Instance->SetCurrentMoney(Money() + 5);
    h.Step();
    ASSERT_FALSE(overprinted()) << "frame " << frame;
  }
}

TEST_F(UnitBarTest, PauseHoldsTheBattleAndTheBarUntilResumed) {
  ASSERT_TRUE(Tap(*Find("Pause").GetComponent<ui::Button>()));
  EXPECT_TRUE(LevelUI().PauseMenu->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 0);
  // The pop-up lies over the bar: the tap reaches no unit button.
  TapUnit(0);
  EXPECT_EQ(Money(), 300);
  ASSERT_TRUE(Tap(*Find("Resume").GetComponent<ui::Button>()));
  EXPECT_FALSE(LevelUI().PauseMenu->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 1);
  ASSERT_TRUE(TapUnit(0));
  EXPECT_EQ(Money(), 250);
}

TEST_F(UnitBarTest, LeavingFromThePauseRestoresTime) {
  ASSERT_TRUE(Tap(*Find("Pause").GetComponent<ui::Button>()));
  ASSERT_TRUE(Tap(*Find("Leave").GetComponent<ui::Button>()));
  ASSERT_TRUE(Tap(*Find("ConfirmLeave").GetComponent<ui::Button>()));
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(UnitBarTest, TheCancelGlowPulsesWhileShownAndRestsWhenHidden) {
  GameObject& glow = *LevelUI().UnitBarCancelEffect;
  auto& effect = *glow.GetComponent<BarCancelEffect>();
  const float start = effect.BackgroundStartColorAlpha, end = effect.BackgroundEndColorAlpha;
  glow.SetActive(true);
  EXPECT_TRUE(effect.IsFlashing());
  h.RunFor(1);
  EXPECT_NEAR(effect.Background->Alpha(), end, 0.02f);
  h.RunFor(1);
  EXPECT_NEAR(effect.Background->Alpha(), start, 0.02f);
  h.RunFor(0.5);
  EXPECT_GT(effect.Background->Alpha(), start + 0.01f);  // round again
  glow.SetActive(false);
  EXPECT_FALSE(effect.IsFlashing());
  EXPECT_FLOAT_EQ(effect.Background->Alpha(), start);
}

// A soldier of the side at the other side's end of the field ends the level.
class LevelEndTest : public UnitBarTest {
 protected:
  void Breakthrough(bool player) {
    const float x = player ? LevelManager::Instance->TerrainRightEdge() : LevelManager::Instance->TerrainLeftEdge();
    Rifleman(player, x, 0);
    h.Step(3);
  }
};

TEST_F(LevelEndTest, AWinPausesOpensTheVictoryAndBuysNothingMore) {
  Breakthrough(true);
  EXPECT_EQ(LevelManager::Instance->GetOutcome(), LevelManager::Outcome::Won);
  EXPECT_TRUE(LevelUI().WinPopup->ActiveSelf());
  EXPECT_FALSE(LevelUI().DefeatMenu->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_FALSE(LevelUI().AcceptsOrders());
  const int money = Money();
  TapUnit(0);
  LevelUI().OnClickSpawnUnit(0);  // even called straight
  LevelUI().OnClickPause();
  EXPECT_EQ(Money(), money);
  EXPECT_FALSE(LevelUI().PauseMenu->ActiveSelf());
  ASSERT_TRUE(Tap(*Find("Continue").GetComponent<ui::Button>()));
  // The first win unlocked the machine-gunner: once read and claimed, on to the level selection.
  h.RunFor(ui::EventSystem::SceneChangeClickGuard);
  ASSERT_TRUE(Tap(*Find("Claim").GetComponent<ui::Button>()));
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(LevelEndTest, ADefeatOpensItsPopupAndRestartRunsTheLevelAgain) {
  Breakthrough(false);
  EXPECT_EQ(LevelManager::Instance->GetOutcome(), LevelManager::Outcome::Lost);
  EXPECT_TRUE(LevelUI().DefeatMenu->ActiveSelf());
  EXPECT_FALSE(LevelUI().WinPopup->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 0);
  ASSERT_TRUE(Tap(*Find("Restart").GetComponent<ui::Button>()));
  ASSERT_TRUE(h.RunUntil([] { return LevelManager::Instance && LevelManager::Instance->CurrentMoney() == 300; }, 2));
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_TRUE(LevelUI().AcceptsOrders());
}

TEST_F(LevelEndTest, BothEndsReachedAtOnceOpenOnlyTheFirstOutcome) {
  Rifleman(true, LevelManager::Instance->TerrainRightEdge(), 0);
  Rifleman(false, LevelManager::Instance->TerrainLeftEdge(), 0);
  h.Step(3);
  const bool won = LevelManager::Instance->GetOutcome() == LevelManager::Outcome::Won;
  EXPECT_EQ(LevelUI().WinPopup->ActiveSelf(), won);
  EXPECT_EQ(LevelUI().DefeatMenu->ActiveSelf(), !won);
}

class BriefingTest : public BattleFixture {};

TEST_F(BriefingTest, ACampaignLevelOpensOnItsBriefingWhichHoldsTheBattleUntilRead) {
  run.SetSkipBriefing(false);
  OpenLevel("aldmark:1");
  LevelTextboxUI& briefing = *LevelUI().LevelTextbox;
  ASSERT_TRUE(briefing.gameObject().ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_FALSE(LevelUI().AcceptsOrders());
  // The page lies over the bar: a tap there turns it and buys nothing.
  auto& rifleman = *LevelUI().UnitButtons[0]->UnitButton;
  const size_t pages = LevelManager::Instance->CampaignLevelData()->TextboxMessages().size();
  ASSERT_GE(pages, 2u);
  ASSERT_TRUE(Tap(rifleman));
  EXPECT_EQ(briefing.CurrentMessageIndex(), 1);
  EXPECT_EQ(LevelManager::Instance->CurrentMoney(), 300);
  for (size_t page = 1; page < pages; ++page) ASSERT_TRUE(Tap(*briefing.GetComponent<ui::Button>()));
  EXPECT_FALSE(briefing.gameObject().ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 1);
  ASSERT_TRUE(Tap(rifleman));
  EXPECT_EQ(LevelManager::Instance->CurrentMoney(), 250);
}

// A bar of a soldier, a vehicle and another soldier on a small field.
class MixedBarTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    for (const char* id : {"aldmark_rifleman", "aldmark_tank", "aldmark_machinegunner"})
      testBarUnits.push_back(content->FindUnit(id));
    OpenTestField({{-6, Trench::Ownership::NONE}});
  }
};

TEST_F(MixedBarTest, SoldiersTakeTheirBarPositionsAsMenuEntriesAndVehiclesNone) {
  const auto& menu = LevelManager::Instance->PlayerSoldiersTrenchAttackMenuIndex;
  EXPECT_EQ(menu.size(), 2u);
  EXPECT_EQ(menu.at(testBarUnits[0]), 0);
  EXPECT_EQ(menu.at(testBarUnits[2]), 2);
  EXPECT_EQ(menu.count(testBarUnits[1]), 0u);
  for (int i = 0; i < LevelManagerUI::UnitButtonCount; ++i) {
    SCOPED_TRACE(i);
    const LevelButtonUnitUI& button = *LevelUI().UnitButtons[static_cast<size_t>(i)];
    EXPECT_EQ(button.unitData(), i < 3 ? testBarUnits[static_cast<size_t>(i)] : nullptr);
    EXPECT_EQ(button.LockedIcon->ActiveSelf(), i >= 3);
  }
  // The trench menu's entries carry the bar's icons, the vehicle's too.
  const TrenchUI& panel = *FindObjectOfType<TrenchUI>();
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(static_cast<bool>(panel.TrenchAttackMenuButtons[i]->Icon->Sprite()));
}

TEST_F(MixedBarTest, TheVehicleIsBoughtForItsPriceAndDrivesOnFromTheVehiclesBand) {
  LevelManager& level = *LevelManager::Instance;
  level.SetCurrentMoney(1000);
  ASSERT_TRUE(FindObjectsOfType<TankController>().empty());
  ASSERT_TRUE(Tap(*LevelUI().UnitButtons[1]->UnitButton));
  EXPECT_EQ(level.CurrentMoney(), 1000 - testBarUnits[1]->LevelPrice());
  const auto tanks = FindObjectsOfType<TankController>();
  ASSERT_EQ(tanks.size(), 1u);
  const TankController& tank = *tanks.front();
  EXPECT_TRUE(tank.IsPlayer);
  const Vector3 at = tank.transform().Position();
  EXPECT_NEAR(at.x, Spawner().SpawnPointX() - PlayerSpawner::VehicleOffsetX, 0.1f);
  EXPECT_GE(at.y, level.UnitSpawnPointMinY());
  EXPECT_LE(at.y, level.VehicleSpawnPointMaxY());
  h.RunFor(2);
  EXPECT_GT(tank.transform().Position().x, at.x + 0.3f);
}

// A desktop window narrower than the phone shapes (here square): the bar's slots shrink to the
// window so every one can be seen and tapped, and the field above them keeps its band.
class NarrowWindowBarTest : public BattleFixture {
 protected:
  void SetUp() override {
    h.engine().System<RenderSystem>().SetDefaultOutputSize({600, 600});
    BattleFixture::SetUp();
    OpenLevel("aldmark:1");
  }
};

TEST_F(NarrowWindowBarTest, EverySlotOfTheBarIsOnScreenAndTheFirstBuys) {
  std::vector<GameObject*> slots;
  for (LevelButtonUnitUI* b : LevelUI().UnitButtons) slots.push_back(&b->gameObject());
  for (GameObject* s : LevelUI().SupportAttackButtons) slots.push_back(s);
  for (GameObject* s : slots) {
    SCOPED_TRACE(s->Name());
    const Rect r = ui::ScreenRectOf(*s->GetComponent<ui::RectTransform>());
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, 600);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.y + r.height, 600);
  }
  const int money = LevelManager::Instance->CurrentMoney();
  ASSERT_TRUE(Tap(*LevelUI().UnitButtons[0]->UnitButton));
  EXPECT_EQ(LevelManager::Instance->CurrentMoney(), money - 50);
}

}  // namespace
}  // namespace kw::test
