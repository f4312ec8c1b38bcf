// The game played as a player plays it, with the pointer only: through the menus to a level, past
// the briefing, and on the field with a plain, deterministic way of fighting (soldiers bought
// steadily, sent over in waves from the front trench behind a support attack on the enemy's
// nearest trench). The first level of every playable campaign must fall to it after a fight; the
// figures are printed for balancing. And what is bought in the menus must reach the battle.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "battle/level_button_support_attack_ui.h"
#include "battle/level_button_unit_ui.h"
#include "battle/level_manager.h"
#include "battle/level_manager_ui.h"
#include "battle/level_textbox_ui.h"
#include "battle/trench.h"
#include "battle/trench_ui.h"
#include "combat/damage.h"
#include "combat/health.h"
#include "combat/trigger_layer_filter.h"
#include "menus/menu_test_support.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform_utility.h"
#include "support/draggable.h"
#include "units/soldier_controller.h"
#include "world/camera_controller.h"

namespace kw::test {
namespace {

struct Figures {
  double seconds = 0;
  int bought = 0, supportAttacks = 0, waves = 0;
  int lost = 0, killed = 0;
};

class PointerPlayerTest : public MainMenuTest {
 protected:
  // Soldiers gathered in the front trench before they go over together.
  // Smaller waves bleed against the trench bonuses (with 6 or 12, the first level of Aldmark is
  // still undecided after 15 minutes).
  static constexpr int WaveSize = 16;
  static constexpr double TimeLimit = 15 * 60;
  static constexpr double Tick = 0.25;

  // A save in which every campaign before `campaign` has just unlocked the next one and
  // `campaign` itself has no level won.
  void WriteProgressUpTo(size_t campaign) {
    SaveData save;
    for (size_t i = 0; i <= campaign; ++i) {
      CampaignData& c = *content->Campaigns()[i];
      save.Campaigns.push_back({c.Name(), i < campaign ? c.CompleteLevelToUnlockNextCampaign() : 0, {}, {}});
    }
    WriteSave(save);
  }

  // Campaign card, level 1, normal mode, Play: the way a player opens it.
  void OpenFirstLevelThroughTheMenus(const CampaignData& campaign) {
    run.SetSkipBriefing(false);
    OpenMainMenu();
    OpenFirstLevelFromTheTitle(campaign);
  }
  void OpenFirstLevelFromTheTitle(const CampaignData& campaign) {
    ASSERT_TRUE(Click("Campaign"));
    ASSERT_TRUE(Click("Campaign " + campaign.Name()));
    h.Step(2);
    ASSERT_TRUE(Click("Level 1"));
    ASSERT_TRUE(Click("PlayLevel"));
    ASSERT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::LevelSceneName && LevelManager::Instance; }, 3));
    h.Step(2);
    // Tap through the briefing, as many pages as it has.
    LevelTextboxUI* briefing = UI().LevelTextbox;
    for (int page = 0; page < 20 && briefing && briefing->gameObject().ActiveInHierarchy(); ++page) {
      const PixelSize screen = Screen();
      h.Click({screen.width / 2.0f, screen.height / 2.0f});
      h.RunFor(0.3);
    }
    ASSERT_TRUE(UI().AcceptsOrders()) << "the battle takes orders once the briefing is read";
  }

  LevelManagerUI& UI() const { return *LevelManager::Instance->GetLevelManagerUI(); }
  PixelSize Screen() { return h.engine().System<RenderSystem>().OutputSize(); }
  bool Won() const { return UI().WinPopup->ActiveInHierarchy(); }
  bool Lost() const { return UI().DefeatMenu->ActiveInHierarchy(); }

  Vector2 CentreOf(const ui::RectTransform& rect) {
    const Rect box = ui::ScreenRectOf(rect);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  bool OnScreen(Vector2 p) {
    const PixelSize s = Screen();
    return p.x >= 0 && p.y >= 0 && p.x < s.width && p.y < s.height;
  }
  // Taps only while the battle takes orders: a player does not tap blindly at a pop-up.
  bool Tap(const ui::Button& button) {
    if (!UI().AcceptsOrders() || !button.gameObject().ActiveInHierarchy()) return false;
    const Vector2 centre = CentreOf(*button.GetComponent<ui::RectTransform>());
    if (!OnScreen(centre)) return false;
    h.Click(centre);
    h.Step();
    return true;
  }
  Vector2 ScreenOfWorld(float x, float y) const {
    const Vector3 s = Camera::Main()->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
  }

  // Drags the field, high above the bar where no panel is, until the camera looks at x (or as
  // near as its bounds allow), a screen's width at most a drag, holding still before each release
  // so it does not glide on.
  void PanTo(float x) {
    for (int drag = 0; drag < 8 && UI().AcceptsOrders(); ++drag) {
      const PixelSize s = Screen();
      const float pixelsPerUnit = s.height / (2 * Camera::Main()->OrthographicSize());
      const float before = Camera::Main()->transform().Position().x;
      const float dx = (before - x) * pixelsPerUnit;
      if (std::fabs(dx) < 1) return;
      const Vector2 from{dx > 0 ? s.width * 0.05f : s.width * 0.95f, s.height * 0.2f};
      const Vector2 to{std::clamp(from.x + dx, s.width * 0.05f, s.width * 0.95f), from.y};
      h.Press(from);
      h.Step();
      h.DragTo(to, 12);
      h.Step(6);
      h.Release();
      h.Step();
      h.RunUntil([] { return CameraController::Instance->Velocity == 0; }, 2);
      if (std::fabs(Camera::Main()->transform().Position().x - before) < 0.01f) return;  // at the bound
    }
  }

  std::vector<Trench*> PlayerTrenches() const {
    std::vector<Trench*> out;
    for (Trench* t : FindObjectsOfType<Trench>())
      if (t->CurrentOwnership() == Trench::Ownership::PLAYER) out.push_back(t);
    std::sort(out.begin(), out.end(), [](Trench* a, Trench* b) { return a->transform().Position().x < b->transform().Position().x; });
    return out;
  }
  // The enemy trench nearest the player's side that holds soldiers.
  Trench* EnemyTarget() const {
    Trench* best = nullptr;
    for (Trench* t : FindObjectsOfType<Trench>()) {
      if (t->CurrentOwnership() != Trench::Ownership::ENEMY || t->SoldiersInTrench.Count() < 2) continue;
      if (!best || t->transform().Position().x < best->transform().Position().x) best = t;
    }
    return best;
  }
  TrenchUI& PanelOf(Trench& t) const { return *t.gameObject().GetComponentInChildren<TrenchUI>(true); }

  // Taps a trench panel's button, bringing the trench into view first when it is off screen.
  bool TapOnPanel(Trench& t, ui::Button* button) {
    if (!button || !button->gameObject().ActiveInHierarchy()) return false;
    if (Tap(*button)) return true;
    PanTo(t.transform().Position().x);
    return Tap(*button);
  }

  bool DropSupportAttack(Figures& f) {
    Trench* target = EnemyTarget();
    if (!target) return false;
    if (!UI().AcceptsOrders()) return false;
    for (GameObject* slot : UI().SupportAttackButtons) {
      auto* b = slot->GetComponent<LevelButtonSupportAttackUI>();
      if (!b || !b->SupportAttack() || !b->Interactable()) continue;
      const float x = target->transform().Position().x;
      if (!OnScreen(ScreenOfWorld(x, Draggable::LockedY))) PanTo(x);
      if (!OnScreen(ScreenOfWorld(x, Draggable::LockedY))) return false;
      const int money = LevelManager::Instance->CurrentMoney();
      h.Press(CentreOf(*b->GetComponent<ui::RectTransform>()));
      h.Step();
      h.DragTo(ScreenOfWorld(x, Draggable::LockedY), 10);
      h.Step();
      h.Release();
      h.Step(2);  // the release, then the frame the drop lands at
      EXPECT_LT(LevelManager::Instance->CurrentMoney(), money) << "a drop on the field is paid";
      ++f.supportAttacks;
      return true;
    }
    return false;
  }

  bool SupportAttackOnTheBar() const {
    for (GameObject* slot : UI().SupportAttackButtons) {
      auto* b = slot->GetComponent<LevelButtonSupportAttackUI>();
      if (b && b->SupportAttack()) return true;
    }
    return false;
  }

  // One look at the field: spend, then give the orders. A wave that is ready waits for the
  // money of a support attack on the enemy's trench, when there is one on the bar, and goes over
  // behind it.
  void Think(Figures& f, size_t& nextUnit) {
    std::vector<Trench*> mine = PlayerTrenches();
    Trench* front = mine.empty() ? nullptr : mine.back();
    const bool waveReady = front && static_cast<int>(front->SoldiersInTrench.Count()) >= WaveSize;
    bool sendWave = waveReady;
    if (waveReady && SupportAttackOnTheBar() && EnemyTarget()) sendWave = DropSupportAttack(f);
    if (!waveReady || sendWave) BuyNext(f, nextUnit);
    for (Trench* t : mine) {
      if (t->SoldiersInTrench.Count() == 0) continue;
      // Rear trenches send everyone forward; the front one waits for its wave.
      if (t == front && !sendWave) continue;
      if (TapOnPanel(*t, PanelOf(*t).AttackButton) && t == front) ++f.waves;
    }
  }

  // The bar's units in turn, each bought as soon as it is affordable.
  void BuyNext(Figures& f, size_t& nextUnit) {
    std::vector<LevelButtonUnitUI*> units;
    for (LevelButtonUnitUI* b : UI().UnitButtons)
      if (b->unitData()) units.push_back(b);
    if (units.empty()) return;
    LevelButtonUnitUI& next = *units[nextUnit % units.size()];
    if (next.UnitButton->Interactable() && Tap(*next.UnitButton)) {
      ++f.bought;
      ++nextUnit;
    }
  }

  Figures Play() {
    Figures f;
    size_t nextUnit = 0;
    const double start = Time::TimeSinceLevelLoad();
    while (!Won() && !Lost() && Time::TimeSinceLevelLoad() - start < TimeLimit) {
      Think(f, nextUnit);
      h.RunFor(Tick);
    }
    f.seconds = Time::TimeSinceLevelLoad() - start;
    f.lost = LevelManager::Instance->PlayerUnitsLost;
    f.killed = LevelManager::Instance->EnemyUnitsKilled;
    return f;
  }
};

class CampaignFirstLevelTest : public PointerPlayerTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(CampaignFirstLevelTest, IsWonBySteadyWaves) {
  const size_t index = GetParam();
  if (index >= content->Campaigns().size() || content->Campaigns()[index]->ComingSoon()) GTEST_SKIP() << "not playable";
  CampaignData& campaign = *content->Campaigns()[index];
  WriteProgressUpTo(index);
  OpenFirstLevelThroughTheMenus(campaign);
  if (HasFatalFailure()) return;
  const Figures f = Play();
  std::printf("%s level 1: %s after %.0f s; bought %d, waves %d, support attacks %d, lost %d, killed %d\n",
              campaign.Name().c_str(), Won() ? "won" : Lost() ? "lost" : "undecided", f.seconds, f.bought, f.waves,
              f.supportAttacks, f.lost, f.killed);
  EXPECT_TRUE(Won()) << "lost " << f.lost << ", killed " << f.killed << " in " << f.seconds << " s";
  // Won only after a fight: more than one wave was needed and the enemy lost men.
  EXPECT_GE(f.waves, 2);
  EXPECT_GE(f.killed, 10);
}

TEST_F(PointerPlayerTest, AnUpgradeBoughtInTheArmyArmsTheNextBattlesSoldiers) {
  SaveData save;
  save.SpecialCurrencyAmount = 10;
  save.Campaigns.push_back({"Kingdom of Aldmark", 1, {}, {}});
  WriteSave(save);
  run.SetSkipBriefing(false);
  OpenMainMenu();
  ASSERT_TRUE(Click("Army"));
  h.Step(2);
  ASSERT_TRUE(Click("Unit Rifleman"));
  ASSERT_EQ(OpenMenuName(), "UpgradeMenu");
  ASSERT_TRUE(Click("Upgrade"));  // the damage track's button
  ASSERT_TRUE(Click("Back"));
  ASSERT_TRUE(Click("Back"));
  ASSERT_EQ(OpenMenuName(), "TitleMenu");
  OpenFirstLevelFromTheTitle(Campaign(0));
  if (HasFatalFailure()) return;

  LevelButtonUnitUI& rifleman = *UI().UnitButtons[0];
  ASSERT_TRUE(Tap(*rifleman.UnitButton));
  SoldierController* bought = nullptr;
  for (SoldierController* s : FindObjectsOfType<SoldierController>())
    if (s->IsPlayer) bought = s;  // the newest of the player's
  ASSERT_NE(bought, nullptr);
  const UnitData& unit = *rifleman.unitData();
  EXPECT_EQ(unit.DamageDB().CurrentUpgradeIndex, 1);
  EXPECT_EQ(bought->damage->CurrentDamage, unit.DamageDB().Values()[1]);
  EXPECT_EQ(bought->Health->MaxHealth, unit.HealthDB().Values()[0]);
}

// The defeat's Continue lies over the level selection's Play: tapped twice in haste, it must not
// start the battle again.
TEST_F(PointerPlayerTest, ADoubleTapOnTheDefeatsContinueStaysOnTheLevelSelection) {
  SaveData save;
  save.Campaigns.push_back({"Kingdom of Aldmark", 1, {}, {}});
  WriteSave(save);
  OpenMainMenu();
  OpenFirstLevelFromTheTitle(Campaign(0));
  if (HasFatalFailure()) return;
  GameObject& runner = CreateObject("EnemyRunner");
  LevelManager::Instance->EnemyWinCollider()->TriggerEntered.Invoke(runner);
  h.Step();
  ASSERT_TRUE(Lost());
  ui::Button* next = nullptr;
  for (ui::Button* b : FindObjectsOfType<ui::Button>())
    if (b->gameObject().Name() == "Continue") next = b;
  ASSERT_NE(next, nullptr);
  const Vector2 at = CentreOf(*next->GetComponent<ui::RectTransform>());
  h.Click(at);
  h.Step();
  ASSERT_EQ(OpenMenuName(), "LevelSelectionMenu");
  h.Click(at);
  h.RunFor(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  // The Play button is under that point: a tap once the double is over plays.
  h.Click(at);
  EXPECT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::LevelSceneName; }, 2));
}

// By position in the content's campaign list; a coming-soon campaign is skipped.
INSTANTIATE_TEST_SUITE_P(Campaigns, CampaignFirstLevelTest, ::testing::Values(0u, 1u, 2u, 3u));

}  // namespace
}  // namespace kw::test
