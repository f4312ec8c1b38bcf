// Every menu of the main menu reached with the pointer and left again, by its back button and
// by Escape, with exactly one menu shown at every step.
#include "menus/army_menu_ui.h"
#include "menus/level_selection_menu_ui.h"
#include "menus/main_menu_ui.h"
#include "menus/settings_menu_ui.h"
#include "menus/unit_country_container_ui.h"
#include "menus/menu_test_support.h"
#include "platform/core/application.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"

namespace kw::test {
namespace {

const char* const MenuNames[] = {"TitleMenu",           "CampaignSelectionMenu", "LevelSelectionMenu",
                                 "ArmyMenu",            "UpgradesAvailableMenu", "UpgradeMenu",
                                 "SandboxMenu",         "SettingsMenu",          "RewardPanel"};

class MenuNavigationTest : public MainMenuTest {
 protected:
  // The one menu shown, or a list of all shown when that is not one.
  std::string Shown() {
    std::string shown;
    int count = 0;
    for (ui::RectTransform* rect : FindObjectsOfType<ui::RectTransform>()) {
      for (const char* name : MenuNames) {
        if (rect->gameObject().Name() == name) {
          shown += (count++ ? "+" : "") + std::string(name);
        }
      }
    }
    EXPECT_EQ(count, 1) << shown;
    EXPECT_EQ(OpenMenuName(), shown);
    return shown;
  }
  void ClickAndExpect(const std::string& button, const std::string& menu) {
    ASSERT_TRUE(Click(button)) << "no button " << button << " on " << OpenMenuName();
    h.Step(2);  // the army builds its groups at the end of the frame it opens in
    EXPECT_EQ(Shown(), menu) << "after " << button;
  }
};

TEST_F(MenuNavigationTest, EveryMenuOpensWithThePointerAndLeadsBack) {
  OpenMainMenu();
  EXPECT_EQ(Shown(), "TitleMenu");

  ClickAndExpect("Campaign", "CampaignSelectionMenu");
  ClickAndExpect("Campaign Kingdom of Aldmark", "LevelSelectionMenu");
  ClickAndExpect("Army", "ArmyMenu");
  ASSERT_FALSE(Navigator().ArmyMenuUI()->Groups().empty());
  ClickAndExpect("Unit Rifleman", "UpgradeMenu");
  ClickAndExpect("Back", "ArmyMenu");
  ClickAndExpect("Back", "LevelSelectionMenu");
  ClickAndExpect("Back", "CampaignSelectionMenu");
  ClickAndExpect("Back", "TitleMenu");

  ClickAndExpect("Army", "ArmyMenu");
  ClickAndExpect("Back", "TitleMenu");
  ClickAndExpect("Sandbox", "SandboxMenu");
  ClickAndExpect("Back", "TitleMenu");
  ClickAndExpect("Settings", "SettingsMenu");
  ClickAndExpect("Back", "TitleMenu");
  // The reward panel opens over any menu and goes back to it.
  ClickAndExpect("FreeMedals", "RewardPanel");
  ClickAndExpect("Back", "TitleMenu");
  ClickAndExpect("Campaign", "CampaignSelectionMenu");
  ClickAndExpect("FreeMedals", "RewardPanel");
  ClickAndExpect("Back", "CampaignSelectionMenu");

  ClickAndExpect("Back", "TitleMenu");
  ASSERT_TRUE(Click("Quit"));
  EXPECT_TRUE(Application::QuitRequested());
  Application::ClearQuitRequest();
}

// A double tap on a button that opens another menu is one tap: the title's Campaign lies under the
// first campaign's card, and every menu's Back in the same corner. A tap after the guard is a choice.
TEST_F(MenuNavigationTest, ASecondTapRightAfterAMenuChangeIsTheSameTap) {
  OpenMainMenu();
  const std::optional<Vector2> campaign = ScreenPointOf("Campaign");
  ASSERT_TRUE(campaign);
  const auto doubleTap = [this](Vector2 at) {
    h.Click(at);
    h.Step(4);
    h.Click(at);
    h.Step(2);
  };
  doubleTap(*campaign);
  EXPECT_EQ(Shown(), "CampaignSelectionMenu");
  h.RunFor(ui::EventSystem::SceneChangeClickGuard);
  h.Click(*campaign);
  h.Step(2);
  ASSERT_EQ(Shown(), "LevelSelectionMenu");

  h.RunFor(ui::EventSystem::SceneChangeClickGuard);
  const std::optional<Vector2> back = ScreenPointOf("Back");
  ASSERT_TRUE(back);
  doubleTap(*back);
  EXPECT_EQ(Shown(), "CampaignSelectionMenu");
}

TEST_F(MenuNavigationTest, EscapeGoesBackOneMenuAndStopsAtTheTitle) {
  OpenMainMenu();
  ClickAndExpect("Campaign", "CampaignSelectionMenu");
  ClickAndExpect("Campaign Kingdom of Aldmark", "LevelSelectionMenu");
  ClickAndExpect("Army", "ArmyMenu");
  ClickAndExpect("Unit Machine-Gunner", "UpgradeMenu");
  const char* const backs[] = {"ArmyMenu", "LevelSelectionMenu", "CampaignSelectionMenu", "TitleMenu"};
  for (const char* expected : backs) {
    PressEscape();
    EXPECT_EQ(Shown(), expected);
  }
  ClickAndExpect("Settings", "SettingsMenu");
  PressEscape();
  EXPECT_EQ(Shown(), "TitleMenu");
}

// Escape on the title asks, as a phone's back button does; the question holds the menu under it.
TEST_F(MenuNavigationTest, EscapeOnTheTitleAsksWhetherToQuit) {
  OpenMainMenu();
  auto& title = *OpenMenu()->GetComponent<MainMenuUI>();
  ASSERT_NE(title.QuitQuestion(), nullptr);
  EXPECT_FALSE(title.QuitQuestion()->ActiveSelf());
  PressEscape();
  EXPECT_TRUE(title.QuitQuestion()->ActiveSelf());
  EXPECT_EQ(Shown(), "TitleMenu");
  ASSERT_TRUE(Click("Settings"));  // under the question's veil: not reached
  h.Step(2);
  EXPECT_EQ(Shown(), "TitleMenu");
  PressEscape();
  EXPECT_FALSE(title.QuitQuestion()->ActiveSelf()) << "a second Escape takes it back";

  PressEscape();
  ASSERT_TRUE(Click("StayInGame"));
  EXPECT_FALSE(title.QuitQuestion()->ActiveSelf());
  EXPECT_FALSE(Application::QuitRequested());
  ClickAndExpect("Settings", "SettingsMenu");
  ClickAndExpect("Back", "TitleMenu");

  PressEscape();
  ASSERT_TRUE(Click("ConfirmQuit"));
  EXPECT_TRUE(Application::QuitRequested());
  Application::ClearQuitRequest();
}

TEST_F(MenuNavigationTest, SettingsSwitchTheSoundAndReplayTheTutorial) {
  OpenMainMenu();
  ClickAndExpect("Settings", "SettingsMenu");
  auto& settings = *OpenMenu()->GetComponent<SettingsMenuUI>();
  EXPECT_TRUE(settings.SoundOnIcon()->ActiveSelf());
  ASSERT_TRUE(Click("Sound"));
  EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled", 1), 0);
  EXPECT_FALSE(settings.SoundOnIcon()->ActiveSelf());
  EXPECT_TRUE(settings.SoundOffIcon()->ActiveSelf());
  // Shown again later, it shows the stored switch.
  ClickAndExpect("Back", "TitleMenu");
  ClickAndExpect("Settings", "SettingsMenu");
  EXPECT_TRUE(settings.SoundOffIcon()->ActiveSelf());
  ASSERT_TRUE(Click("Sound"));
  EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled", 1), 1);
  ASSERT_TRUE(Click("Tutorial"));
  EXPECT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::TutorialSceneName; }, 2));
}

TEST_F(MenuNavigationTest, ThePlayButtonStartsTheChosenLevelInTheChosenMode) {
  SaveData save;
  save.Campaigns.push_back({"Kingdom of Aldmark", 3, {}, {}});
  WriteSave(save);
  OpenMainMenu();
  ClickAndExpect("Campaign", "CampaignSelectionMenu");
  ClickAndExpect("Campaign Kingdom of Aldmark", "LevelSelectionMenu");
  ASSERT_TRUE(Click("Level 2"));
  ASSERT_TRUE(Click("Hard"));
  ASSERT_TRUE(Click("PlayLevel"));
  ASSERT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == GameManager::LevelSceneName; }, 2));
  auto* level = dynamic_cast<CampaignLevelData*>(Game().SelectedLevel);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(Campaign(0).GetLevelNumber(level), 2);
  EXPECT_TRUE(level->IsHardMode);
  EXPECT_EQ(Game().SelectedCampaign, &Campaign(0));
}

// On a 4:3 screen and in a square window the game's name on the title stops short of the medal
// counter and its button at the top-right; on a wide screen it keeps its full size.
TEST_F(MenuNavigationTest, TheTitleClearsTheMedalCounterOnNarrowScreens) {
  for (PixelSize size : {PixelSize{1440, 1080}, PixelSize{600, 600}, PixelSize{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    h.engine().System<RenderSystem>().SetDefaultOutputSize(size);
    OpenMainMenu();
    ui::Text* name = nullptr;
    ui::Button* medals = nullptr;
    for (ui::Text* t : FindObjectsOfType<ui::Text>())
      if (t->gameObject().Name() == "GameName") name = t;
    for (ui::Button* b : FindObjectsOfType<ui::Button>())
      if (b->gameObject().Name() == "FreeMedals") medals = b;
    ASSERT_TRUE(name && medals);
    const Rect title = ui::ScreenRectOf(name->rectTransform());
    const float scale = title.height / name->rectTransform().Size().y;  // output pixels per canvas unit
    const float titleRight = title.x + name->PreferredSize().x * scale;
    EXPECT_LT(titleRight, ui::ScreenRectOf(*medals->GetComponent<ui::RectTransform>()).x);
    if (size.width == 1920) {
      EXPECT_EQ(name->FontSize(), 176);
    }
  }
}

}  // namespace
}  // namespace kw::test
