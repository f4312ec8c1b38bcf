// Coming back from a level: which menu the main menu opens on, and what it has selected.
#include "menus/level_selection_menu_ui.h"
#include "menus/menu_test_support.h"

namespace kw::test {
namespace {

// Plays out the end of a level by writing its outcome straight into the game manager, reloading
// the main menu scene and checking which menu opens and which level is selected. One test runs a
// table of outcomes through a single loaded game; the other follows the buttons from a first win
// through the upgrades to the levels. The save must be written before the menu first opens, and
// the outcome before each return.
class MainMenuReturnTest : public MainMenuTest {
 protected:
  // Searches the first campaign's chapters for the level with this campaign-wide number; null when
  // none has it, so callers pass only numbers that exist.
  CampaignLevelData* Level(int number) {
    CampaignData& c = Campaign(0);
    for (ChapterData* chapter : c.Chapters())
      for (CampaignLevelData* level : chapter->Levels())
        if (c.GetLevelNumber(level) == number) return level;
    return nullptr;
  }
  LevelSelectionMenuUI& Levels() { return *Navigator().LevelSelectionMenuUI(); }
};

TEST_F(MainMenuReturnTest, TheMenuReopenedDependsOnHowTheLevelEnded) {
  struct Case {
    const char* what;
    int level;        // 0: none played; -1: the sandbox
    bool playedHard;
    bool won, firstTime;
    int currency;
    const char* menu;
    int selected;  // the level selected underneath, in level selection
    bool hard;
  } cases[] = {
      {"nothing played yet", 0, false, false, false, 100, "TitleMenu", 0, false},
      {"lost on hard, medals to spend", 2, true, false, false, 100, "LevelSelectionMenu", 2, true},
      {"replay won, nothing to spend", 2, false, true, false, 0, "LevelSelectionMenu", 2, false},
      {"replay won on hard, medals to spend", 3, true, true, false, 100, "UpgradesAvailableMenu", 3, true},
      {"first win, medals to spend", 4, false, true, true, 100, "UpgradesAvailableMenu", 5, false},
      {"first win, nothing to spend", 4, false, true, true, 0, "LevelSelectionMenu", 5, false},
      {"the sandbox", -1, false, false, false, 100, "SandboxMenu", 0, false},
  };
  SaveData save;
  save.Campaigns.push_back({"Kingdom of Aldmark", 3, {0}, {}});
  WriteSave(save);
  OpenMainMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A first win of level 4 arrives with 4 levels completed, so level 5 is expected to be
    // selected; the other rows keep the save's 3.
    Campaign(0).LevelsCompleted = c.firstTime ? 4 : 3;  // as the won level has just counted
    Game().SetSpecialCurrencyAmount(c.currency);
    // The sandbox row (-1) sets a campaign too, so the sandbox level alone has to decide the menu.
    Game().SelectedCampaign = c.level ? &Campaign(0) : nullptr;
    Game().SelectedLevel = nullptr;
    if (c.level > 0) Game().SelectedLevel = Level(c.level);
    if (c.level < 0) Game().SelectedLevel = &Game().SandboxLevelData();
    // Written on every row because the flag sits on the level: level 2 is lost on hard, then
    // replayed on normal.
    if (c.level > 0) Level(c.level)->IsHardMode = c.playedHard;
    Game().WonCampaignLevel = c.won;
    Game().WonCampaignLevelFirstTime = c.firstTime;
    ReturnToMainMenu();
    EXPECT_EQ(OpenMenuName(), c.menu);
    // Checked even when the upgrades menu is on top, since level selection must already be set up
    // beneath it.
    if (c.selected) {
      EXPECT_EQ(Levels().SelectedLevel, Level(c.selected));
      EXPECT_EQ(Levels().HardModeSelected(), c.hard);
    }
  }
}

TEST_F(MainMenuReturnTest, OnFromTheUpgradesTheLevelsAreAsTheyWereLeft) {
  SaveData save;
  // Four completed levels already include the win of level 4 set below.
  save.Campaigns.push_back({"Kingdom of Aldmark", 4, {}, {}});
  save.SpecialCurrencyAmount = 50;
  WriteSave(save);
  OpenMainMenu();
  Game().SelectedCampaign = &Campaign(0);
  Game().SelectedLevel = Level(4);
  Game().WonCampaignLevel = Game().WonCampaignLevelFirstTime = true;
  ReturnToMainMenu();
  ASSERT_EQ(OpenMenuName(), "UpgradesAvailableMenu");
  ASSERT_TRUE(Click("Unit Rifleman"));
  EXPECT_EQ(OpenMenuName(), "UpgradeMenu");
  ASSERT_TRUE(Click("Back"));
  // Back leads to the menu the unit was opened from, not to the army.
  EXPECT_EQ(OpenMenuName(), "UpgradesAvailableMenu");
  ASSERT_TRUE(Click("Continue"));
  EXPECT_EQ(OpenMenuName(), "LevelSelectionMenu");
  EXPECT_EQ(Levels().SelectedLevel, Level(5));
  EXPECT_TRUE(Levels().PlayAreaShown());
}

}  // namespace
}  // namespace kw::test
