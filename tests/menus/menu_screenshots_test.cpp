// Pictures of every menu at desktop and phone sizes, written into the folder $KW_MENU_SHOTS
// names (skipped without it): how the menus are looked at, and where the README's come from.
#include <filesystem>

#include "harness/screenshots.h"
#include "core/sandbox_slots.h"
#include "menus/menu_test_support.h"
#include "services/ad_manager.h"
#include "services/in_app_review_manager.h"

namespace kw::test {
namespace {

// Walks the menus with the pointer and takes a picture at each stop, once per output size. SetUp
// finds the folder and sets the game up at the parameter's size, then a test writes its save,
// opens the main menu and calls Shot after the clicks that lead to a view. The clicks form one
// chain: each needs the menu the one before left open, so a step added or moved must leave the
// next button on screen. A button that is not found ends the walk, and the pictures after it are
// not written.
class MenuScreenshots : public MainMenuTest, public ::testing::WithParamInterface<PixelSize> {
 protected:
  // Takes the place of the base set-up at 1920 x 1080. The skip returns from here, so without a
  // folder no content is loaded and the test body does not run.
  void SetUp() override {
    auto folder = ScreenshotFolder("KW_MENU_SHOTS");
    if (!folder) GTEST_SKIP() << "set KW_MENU_SHOTS to a folder to write the pictures";
    _dir = *folder;
    SetUpAt(GetParam());
  }
  void Shot(const std::string& name) { WriteScreenshot(h, _dir, name, GetParam()); }
  std::filesystem::path _dir;
};

TEST_P(MenuScreenshots, EveryMenu) {
  // A player some way into the first campaign, with medals to spend.
  SaveData save;
  save.SpecialCurrencyAmount = 14;
  save.Campaigns.push_back({"Kingdom of Aldmark", 6, {0, 1}, {{"Rifleman", 2, 3, 1}, {"Machine-Gunner", 1, 0, 0}}});
  save.Campaigns.push_back({"Republic of Verenne", 1, {}, {}});
  WriteSave(save);
  OpenMainMenu();
  h.RunFor(1);
  Shot("title");
  PressEscape();
  Shot("quit-question");
  // Takes the question back. While it is open it holds the title under it, and the tap on Campaign
  // would not reach its button.
  PressEscape();
  ASSERT_TRUE(Click("Campaign"));
  Shot("campaigns");
  ASSERT_TRUE(Click("Campaign Kingdom of Aldmark"));
  Shot("levels");
  ASSERT_TRUE(Click("Chapter 1"));
  ASSERT_TRUE(Click("Level 2"));
  ASSERT_TRUE(Click("Hard"));
  Shot("levels-hard");
  ASSERT_TRUE(Click("Army"));
  // The army builds its groups at the end of the frame it opens in, so a picture taken at once
  // could miss them.
  h.Step(2);
  Shot("army");
  ASSERT_TRUE(Click("Unit Rifleman"));
  Shot("upgrade");
  // Goes straight to the default menu, where four Backs would be needed: army, levels, campaigns,
  // title.
  Navigator().OnClickNavigate(*Navigator().DefaultMenu());
  ASSERT_TRUE(Click("Settings"));
  Shot("settings");
  ASSERT_TRUE(Click("Back"));
  // One variable fills slots 0 and 2, so both have the same date and differ in name and map size.
  // The first name carries colour markup and the second is long, to show how each is drawn.
  SandboxLevelSaveData slot;
  slot.Name = "Hill <color=#FF0000>60</color>";
  slot.Date = DateTime::Parse("2026-11-09T07:05:00+01:00").value();
  slot.MapSize = 2;
  Game().UsedSaveSlots[0] = slot;
  slot.Name = "The long ridge above the river crossing";
  slot.MapSize = 3;
  Game().UsedSaveSlots[2] = slot;
  ASSERT_TRUE(Click("Sandbox"));
  Shot("sandbox");
  ASSERT_TRUE(Click("ClearSlot"));
  Shot("sandbox-clear");
  ASSERT_TRUE(Click("KeepSlot"));
  // Puts a file into the shared folder before Import opens. The drop further down takes the first
  // file of that folder and needs it not to be empty.
  ASSERT_TRUE(ExportSandboxSlot(2, Game(), SharedLevelsFolder()));
  ASSERT_TRUE(Click("Import"));
  Shot("sandbox-import");
  ASSERT_TRUE(Click("ImportFile"));
  h.RunFor(0.4);
  Shot("sandbox-imported");
  DropFile(SharedLevelFiles(SharedLevelsFolder()).front());
  h.RunFor(0.4);
  Shot("sandbox-dropped");
  ASSERT_TRUE(Click("NewLevel"));
  Shot("sandbox-new");
  ASSERT_TRUE(Click("PreviousTerrain"));
  ASSERT_TRUE(Click("MapSizeXL"));
  Shot("sandbox-new-beach");
  ASSERT_TRUE(Click("Back"));
  ASSERT_TRUE(Click("FreeMedals"));
  Shot("rewards");
  // Raises the earned event by hand, so the claim view comes up without a film being played.
  AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(AdManager::IAPCoinsPlacement);
  Shot("rewards-claim");
  ASSERT_TRUE(Click("Claim"));
  // The claim counted one film and dated it; three is the day's limit. The panel is left and
  // opened again to show the lock.
  SaveManager::Instance->TempSaveData.FreeCoinsAd.AmountWatched = 3;
  ASSERT_TRUE(Click("Back"));
  ASSERT_TRUE(Click("FreeMedals"));
  Shot("rewards-locked");
  // Back from a first win with medals to spend.
  Game().SelectedCampaign = &Campaign(0);
  // Indices count from 0: the second level of the second chapter. The medals to spend are the
  // save's 14 and the 10 just claimed.
  Game().SelectedLevel = Campaign(0).Chapters()[1]->Levels()[1];
  Game().WonCampaignLevel = Game().WonCampaignLevelFirstTime = true;
  ReturnToMainMenu();
  Shot("upgrades-available");
  // The review prompt, prepared by a win and shown on the way back.
  InAppReviewManager::Instance->StartRequestReviewFlow();
  h.Step(2);
  ReturnToMainMenu();
  h.Step(2);
  Shot("review");
}

// A player who has reached every playable campaign: the five cards, and the last campaign's
// chapters and army.
TEST_P(MenuScreenshots, EveryCampaignReached) {
  SaveData save = EveryPlayableCampaignWon();
  ASSERT_GE(save.Campaigns.size(), 2u);
  const size_t last = save.Campaigns.size() - 1;
  // Save and content are indexed alike, which holds as long as campaigns still to come stand after
  // the playable ones. The last but one gets just the wins that unlock the last.
  save.Campaigns[last - 1].LevelsCompleted = content->Campaigns()[last - 1]->CompleteLevelToUnlockNextCampaign();
  save.Campaigns[last].LevelsCompleted = 5;
  save.SpecialCurrencyAmount = 40;
  WriteSave(save);
  OpenMainMenu();
  ASSERT_TRUE(Click("Campaign"));
  Shot("campaigns-reached");
  ASSERT_TRUE(Click("Campaign " + Campaign(last).Name()));
  Shot("levels-reached");
  // Counts from 1 because the tabs are named so.
  for (size_t chapter = 1; chapter <= Campaign(last).Chapters().size(); ++chapter) {
    ASSERT_TRUE(Click("Chapter " + std::to_string(chapter)));
    Shot("levels-reached-chapter" + std::to_string(chapter));
  }
  ASSERT_TRUE(Click("Army"));
  h.Step(2);
  Shot("army-reached");
}

// Five sizes by two tests make ten runs: two at 16:9, one wider, one at 4:3 and one square.
INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshots,
                         ::testing::Values(PixelSize{1280, 720}, PixelSize{640, 360}, PixelSize{2340, 1080},
                                           PixelSize{1440, 1080}, PixelSize{600, 600}),
                         ScreenshotSizeName());

}  // namespace
}  // namespace kw::test
