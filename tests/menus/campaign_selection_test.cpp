// The campaign cards as progress leaves them, and a campaign's level grid and mode switch.
#include "menus/campaign_selection_menu_ui.h"
#include "menus/level_selection_menu_ui.h"
#include "menus/menu_art.h"
#include "menus/menu_test_support.h"
#include "menus/select_campaign_button_ui.h"
#include "menus/select_chapter_button_ui.h"
#include "menus/select_level_button_ui.h"

namespace kw::test {
namespace {

class CampaignSelectionTest : public MainMenuTest {
 protected:
  SelectCampaignButtonUI& Card(size_t i) { return *Navigator().CampaignSelectionMenuUI()->Cards().at(i); }
  LevelSelectionMenuUI& Levels() { return *Navigator().LevelSelectionMenuUI(); }
  SelectLevelButtonUI& LevelButton(int chapter, int index) {
    return *Levels().LevelButtons().at(Campaign(0).Chapters()[chapter]->Levels()[index]);
  }
  void OpenCampaign(const std::string& name) {
    ASSERT_TRUE(Click("Campaign"));
    ASSERT_TRUE(Click("Campaign " + name));
    ASSERT_EQ(OpenMenuName(), "LevelSelectionMenu");
  }
};

TEST_F(CampaignSelectionTest, TheNextCampaignShowsWhatUnlocksItUntilProgressDoes) {
  SaveData save;
  save.Campaigns.push_back({"Kingdom of Aldmark", 5, {}, {}});
  WriteSave(save);
  OpenMainMenu();
  ASSERT_TRUE(Click("Campaign"));
  ASSERT_EQ(Navigator().CampaignSelectionMenuUI()->Cards().size(), 4u);

  EXPECT_TRUE(Card(0).Button()->Interactable());
  EXPECT_TRUE(Card(0).ShowsProgress());
  EXPECT_EQ(Card(0).ProgressText(), "5/" + std::to_string(Campaign(0).TotalLevelsInCampaign()));
  EXPECT_FALSE(Card(0).ShowsLockedOverlay());
  // Verenne is one level short: locked, and it says where and what unlocks it.
  EXPECT_FALSE(Card(1).Button()->Interactable());
  EXPECT_TRUE(Card(1).ShowsLockedOverlay());
  EXPECT_TRUE(Card(1).ShowsLockedInfo());
  EXPECT_FALSE(Card(1).ShowsProgress());
  EXPECT_EQ(Card(1).UnlockText(), "Complete level 6 in");
  EXPECT_EQ(Card(1).UnlockIcon(), CampaignFlag(Campaign(0)));
  ASSERT_TRUE(Click("Campaign Republic of Verenne"));
  EXPECT_EQ(OpenMenuName(), "CampaignSelectionMenu");
  // Coming soon and locked: only the coming-soon look.
  EXPECT_TRUE(Card(3).ShowsComingSoon());
  EXPECT_TRUE(Card(3).ShowsLockedOverlay());
  EXPECT_FALSE(Card(3).ShowsLockedInfo());
  EXPECT_FALSE(Card(3).Button()->Interactable());

  // The sixth win unlocks Verenne, and its card opens its levels.
  Campaign(0).LevelsCompleted = 6;
  Campaign(0).ShouldUnlockNextCampaign(Game().Campaigns());
  ASSERT_TRUE(Click("Back"));
  ASSERT_TRUE(Click("Campaign"));
  EXPECT_TRUE(Card(1).Button()->Interactable());
  EXPECT_EQ(Card(1).ProgressText(), "0/" + std::to_string(Campaign(1).TotalLevelsInCampaign()));
  EXPECT_FALSE(Card(1).ShowsLockedOverlay());
  EXPECT_EQ(Card(2).UnlockText(), "Complete level 6 in");
  EXPECT_EQ(Card(2).UnlockIcon(), CampaignFlag(Campaign(1)));
  ASSERT_TRUE(Click("Campaign Republic of Verenne"));
  EXPECT_EQ(OpenMenuName(), "LevelSelectionMenu");
  EXPECT_EQ(Levels().SelectedCampaign, &Campaign(1));
  EXPECT_EQ(Levels().SelectedLevel, Campaign(1).Chapters()[0]->Levels()[0]);
}

TEST_F(CampaignSelectionTest, LevelButtonsShowLockedReachedWonAndWonOnHard) {
  struct Case {
    int completed;
    std::vector<int> hard;  // campaign-wide indices won on hard
    // per level of the first chapter: 'L' locked, 'R' reached (selected), 'W' won, 'H' won on hard
    const char* states;
  } cases[] = {
      {0, {}, "RLLL"},
      {2, {1}, "WHRL"},
      {4, {0, 1, 2, 3}, "HHHH"},  // the chapter done: the reached level is in the next one
  };
  OpenMainMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.states);
    Campaign(0).Populate(c.completed, c.hard);
    OpenCampaign("Kingdom of Aldmark");
    if (c.completed >= 4) {
      ASSERT_TRUE(Click("Chapter 1"));
    }
    for (int i = 0; i < 4; ++i) {
      SelectLevelButtonUI& b = LevelButton(0, i);
      const char s = c.states[i];
      EXPECT_EQ(b.Button()->Interactable(), s != 'L') << i;
      EXPECT_EQ(b.ShowsLock(), s == 'L') << i;
      EXPECT_EQ(b.ShowsLabel(), s != 'L') << i;
      EXPECT_EQ(b.IsSelected(), s == 'R') << i;
      EXPECT_EQ(b.ShowsHardModeIcon(), s == 'H') << i;
    }
    ASSERT_TRUE(Click("Back"));
    ASSERT_TRUE(Click("Back"));
  }
}

TEST_F(CampaignSelectionTest, TheModeSwitchOpensHardOnlyForWonLevelsAndShowsThatModesReward) {
  SaveData save;
  save.Campaigns.push_back({"Kingdom of Aldmark", 2, {0}, {}});
  WriteSave(save);
  OpenMainMenu();
  OpenCampaign("Kingdom of Aldmark");
  const auto& levels = Campaign(0).Chapters()[0]->Levels();
  ui::Button& hard = *Levels().GetView().hardModeButton;

  // The reached level: normal only, its first-time reward.
  EXPECT_EQ(Levels().SelectedLevel, levels[2]);
  EXPECT_TRUE(Levels().LevelReached());
  EXPECT_FALSE(hard.Interactable());
  EXPECT_EQ(Levels().RewardText(), std::to_string(levels[2]->FirstTimeReward()));
  // Won, not on hard: 1 in normal, the hard first-time reward in hard.
  ASSERT_TRUE(Click("Level 2"));
  EXPECT_TRUE(hard.Interactable());
  EXPECT_EQ(Levels().RewardText(), "1");
  ASSERT_TRUE(Click("Hard"));
  EXPECT_TRUE(Levels().HardModeSelected());
  EXPECT_EQ(Levels().RewardText(), std::to_string(levels[1]->HardModeFirstTimeReward));
  // Won on hard too: 1 either way. The choice of hard carries to the next won level.
  ASSERT_TRUE(Click("Level 1"));
  EXPECT_TRUE(Levels().HardModeSelected());
  EXPECT_EQ(Levels().RewardText(), "1");
  // The reached level turns hard off again.
  ASSERT_TRUE(Click("Level 3"));
  EXPECT_FALSE(Levels().HardModeSelected());

  // Another chapter: nothing selected and no Play until a level is chosen.
  ASSERT_TRUE(Click("Chapter 2"));
  EXPECT_EQ(Levels().SelectedLevel, nullptr);
  EXPECT_FALSE(Levels().PlayAreaShown());
  EXPECT_EQ(Levels().ChapterButtons().at(Campaign(0).Chapters()[1])->IsSelected(), true);
  EXPECT_EQ(Levels().ChapterButtons().at(Campaign(0).Chapters()[0])->IsSelected(), false);
}

TEST_F(CampaignSelectionTest, AFinishedCampaignOpensHardModeEverywhere) {
  SaveData save;
  save.Campaigns.push_back({"Kingdom of Aldmark", 12, {}, {}});
  WriteSave(save);
  OpenMainMenu();
  OpenCampaign("Kingdom of Aldmark");
  const auto& last = Campaign(0).Chapters().back()->Levels();
  EXPECT_EQ(Levels().SelectedLevel, last.back());
  EXPECT_FALSE(Levels().LevelReached());
  EXPECT_TRUE(Levels().GetView().hardModeButton->Interactable());
  EXPECT_EQ(Levels().RewardText(), "1");
}

}  // namespace
}  // namespace kw::test
