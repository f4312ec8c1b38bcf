// A save pointing past the content opens the menus with its values brought within it, logged.
#include "menus/level_selection_menu_ui.h"
#include "menus/menu_test_support.h"
#include "menus/select_campaign_button_ui.h"
#include "menus/campaign_selection_menu_ui.h"
#include "platform/log/log.h"

namespace kw::test {
namespace {

class ProgressGuardTest : public MainMenuTest {};

TEST_F(ProgressGuardTest, ProgressPastTheContentIsClampedLoggedAndPlayable) {
  SaveData save;
  save.SpecialCurrencyAmount = -40;
  save.Campaigns.push_back({"Kingdom of Aldmark", 99, {1, 57, -3}, {}});
  WriteSave(save);
  LogCapture log;
  OpenMainMenu();
  CampaignData& aldmark = Campaign(0);
  const int total = aldmark.TotalLevelsInCampaign();
  EXPECT_EQ(aldmark.LevelsCompleted, total);
  EXPECT_EQ(aldmark.HardModeLevelsCompleted, std::vector<int>{1});
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 0);
  EXPECT_TRUE(log.Contains("99"));  // whoever brings it back says what it was
  EXPECT_TRUE(log.Contains("special currency was -40"));

  // The campaign reads as finished: hard mode is open on every level.
  ASSERT_TRUE(Click("Campaign"));
  EXPECT_EQ(Navigator().CampaignSelectionMenuUI()->Cards().at(0)->ProgressText(), std::to_string(total) + "/" + std::to_string(total));
  ASSERT_TRUE(Click("Campaign Kingdom of Aldmark"));
  auto& levels = *Navigator().LevelSelectionMenuUI();
  EXPECT_FALSE(levels.LevelReached());
  EXPECT_TRUE(levels.GetView().hardModeButton->Interactable());
  // And a save after it holds the clamped values.
  SaveManager::Instance->Save();
  EXPECT_EQ(ReadSave().Campaigns.at(0).LevelsCompleted, total);
}

TEST_F(ProgressGuardTest, UpgradeLevelsBeyondTheTopAreBroughtBack) {
  OpenMainMenu();
  UnitData& rifleman = *Campaign(0).Units()[0];
  rifleman.HealthDB().CurrentUpgradeIndex = 9;
  rifleman.AccuracyDB().CurrentUpgradeIndex = -2;
  LogCapture log;
  ReturnToMainMenu();  // the menu checks again each time it opens
  EXPECT_EQ(rifleman.HealthDB().CurrentUpgradeIndex, UnitData::MaxUpgradeLevelIndex);
  EXPECT_EQ(rifleman.AccuracyDB().CurrentUpgradeIndex, 0);
  EXPECT_TRUE(log.Contains("health of 'Rifleman' was at upgrade level 9"));
  ASSERT_TRUE(Click("Army"));
  h.Step(2);
  ASSERT_TRUE(Click("Unit Rifleman"));
  EXPECT_EQ(OpenMenuName(), "UpgradeMenu");
}

}  // namespace
}  // namespace kw::test
