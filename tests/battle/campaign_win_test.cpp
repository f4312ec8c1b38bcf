/*
 * Plays levels through to a win with a single rifleman and checks what the win leaves behind: the
 * game manager's flags and purse, the campaign's progress, the save file and the analytics file.
 * Apart from the step that holds both a defeat and a win, the tests go the same way: open a level,
 * clear the field and walk it, then compare the state in memory with the files in the harness's
 * data folder. GameManager and the content carry purse and progress from one battle to the next
 * within a test, while LevelManager::Instance belongs to the running battle and is read afresh
 * after a load. Progress that a case needs is written before the level opens.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/app_modes.h"
#include "battle/battle_fixture.h"
#include "battle/battle_report.h"
#include "battle/level_manager_ui.h"
#include "combat/mine.h"
#include "combat/trigger_layer_filter.h"
#include "content/campaign_data.h"
#include "content/sandbox_level_data.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "services/local_analytics_service.h"
#include "units/emplacement.h"
#include "units/unit_controller.h"
#include "util/toast_ui.h"

namespace kw::test {
namespace {

struct CampaignWinTest : BattleFixture {
  // With the terms accepted, so first wins are reported.
  void SetUp() override {
    // The base set-up runs first; the preference then stands before a test opens its level, and so
    // before a win can be reported.
    BattleFixture::SetUp();
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  }
  // Hands out the live campaign, so a test can set its progress before opening a level and read
  // the same object after the win. The content must hold aldmark, as the pointer is dereferenced
  // directly.
  CampaignData& Aldmark() { return *content->FindCampaign("aldmark"); }
  GameManager& Game() { return *GameManager::Instance; }

  // Clears the field of the enemy, its emplacements and mines, stops its waves and locks every trench, so one
  // rifleman sent from the player's end walks the whole field; runs until the level is won.
  void WinWithALoneRifleman() {
    // The waves stop before the enemies are removed, or a new one could appear on the field just
    // cleared.
    StopEnemyWaves();
    for (UnitController* unit : FindObjectsOfType<UnitController>())
      if (!unit->IsPlayer) Destroy(unit->gameObject());
    for (Emplacement* emplacement : FindObjectsOfType<Emplacement>())
      if (!emplacement->IsPlayer) Destroy(emplacement->gameObject());
    for (Mine* mine : FindObjectsOfType<Mine>()) Destroy(mine->gameObject());
    for (Trench* trench : Trenches()) trench->Locked = true;
    Spawner().SpawnUnit(RiflemanData(true));
    // A fatal failure here ends only this helper and the calling test runs on, so a win that does
    // not come within the limit shows up in the caller's checks as well.
    ASSERT_TRUE(h.RunUntil([] { return LevelManager::Instance->GetOutcome() == LevelManager::Outcome::Won; }, 150));
    h.Step();
  }
  // The names of each event in the analytics file, one string an event.
  std::vector<std::string> ReportedEvents() const {
    // Each line of the file is one JSON record, and its status and names are joined with spaces:
    // the status "Complete" with the names "Campaign_1", "Level_1" and "Normal" gives "Complete
    // Campaign_1 Level_1 Normal". Without a file the loop does not run and the list is empty,
    // which the defeat test relies on.
    std::vector<std::string> events;
    std::ifstream in(h.DataDir() / LocalAnalyticsService::FileName);
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json record = nlohmann::json::parse(line);
      std::string event = record["status"];
      for (const auto& name : record["names"]) event += " " + name.get<std::string>();
      events.push_back(event);
    }
    return events;
  }
  // Gives a null value when the file cannot be opened, so a caller can tell a missing save from
  // one with wrong contents.
  nlohmann::json SavedFile() const {
    std::ifstream in(h.DataDir() / "KestrowanSave");
    return in ? nlohmann::json::parse(in) : nlohmann::json();
  }
  // Needs a level opened before, since it loads the one still selected. The victory left the time
  // scale at 0, so waiting for 1 makes sure the new battle is running and not the ended one.
  void Replay() {
    Game().LoadLevelScene(Game().SelectedLevel);
    ASSERT_TRUE(h.RunUntil([] { return LevelManager::Instance && Time::TimeScale() == 1; }, 2));
    h.Step();
  }
};

TEST_F(CampaignWinTest, AFirstWinPaysUnlocksAndSavesAndAReplayPaysOne) {
  OpenLevel("aldmark:1");
  // Still read after Replay, so it has to refer to the campaign's own data and not to something
  // the level scene owns.
  const auto& level = *LevelManager::Instance->CampaignLevelData();
  EXPECT_FALSE(LevelManager::Instance->IsReplayingLevel());
  WinWithALoneRifleman();

  EXPECT_TRUE(Game().WonCampaignLevel);
  EXPECT_TRUE(Game().WonCampaignLevelFirstTime);
  EXPECT_EQ(Aldmark().LevelsCompleted, 1);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), level.FirstTimeReward());
  EXPECT_TRUE(content->FindUnit("aldmark_machinegunner")->Unlocked);
  EXPECT_EQ(LevelManager::Instance->WinPopupUnlockedValues.Name, "Machine-Gunner");
  EXPECT_EQ(Time::TimeScale(), 0) << "the victory notice pauses the game";
  const auto saved = SavedFile();
  // The lookups below go through a const value, where a missing key is not created but is
  // undefined behaviour, so a missing file has to stop the test here.
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["SpecialCurrencyAmount"], level.FirstTimeReward());
  EXPECT_EQ(saved["Campaigns"][0]["LevelsCompleted"], 1);
  EXPECT_EQ(ReportedEvents(), (std::vector<std::string>{"Complete Campaign_1 Level_1 Normal"}));

  Replay();
  EXPECT_TRUE(LevelManager::Instance->IsReplayingLevel());
  // The first win set this flag, so loading the level again must clear it; otherwise the check
  // after the second win would prove nothing.
  EXPECT_FALSE(Game().WonCampaignLevel);
  WinWithALoneRifleman();
  EXPECT_TRUE(Game().WonCampaignLevel);
  EXPECT_FALSE(Game().WonCampaignLevelFirstTime);
  EXPECT_EQ(Aldmark().LevelsCompleted, 1);
  // With the 8 for a first win and 1 for a replay that the victory pop-up's cases expect of this
  // level, the purse goes from 0 to 8 to 9.
  EXPECT_EQ(Game().SpecialCurrencyAmount(), level.FirstTimeReward() + CampaignLevelData::ReplayReward);
  EXPECT_EQ(SavedFile()["SpecialCurrencyAmount"], level.FirstTimeReward() + CampaignLevelData::ReplayReward);
  EXPECT_EQ(ReportedEvents().size(), 1u) << "a replay reports nothing";
}

// A hand-edited save can hold a purse next to the largest int: a reward fills it to the top
// instead of running over into a negative amount.
TEST_F(CampaignWinTest, AWinWhoseSaveFailsIsToldAndDoesNotEndTheRunAsASuccess) {
  OpenLevel("aldmark:1");
  EXPECT_EQ(RunReport(h.engine())["saved"], true);
  EXPECT_EQ(ExitCodeAfterSaves(0), 0);
  // A folder takes the save file's name, so the file cannot be opened for writing. The folder
  // inside keeps it from being empty, and a plain remove would not clear it away.
  std::filesystem::create_directories(h.DataDir() / "KestrowanSave" / "in-the-way");
  LogCapture log;
  testing::internal::CaptureStderr();
  WinWithALoneRifleman();
  EXPECT_TRUE(log.Contains("Cannot save file at ")) << log.Text();
  EXPECT_EQ(RunReport(h.engine())["outcome"], "won");
  EXPECT_EQ(RunReport(h.engine())["saved"], false);
  // The battle still counts as won, but a run that would have ended with 0 now ends with 1. The
  // captured error output is read only after this call, so the message is found whether the win or
  // this call writes it.
  EXPECT_EQ(ExitCodeAfterSaves(0), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the progress could not be saved"), std::string::npos);
  bool toasted = false;
  for (ToastUI* toast : FindObjectsOfType<ToastUI>()) toasted |= toast->gameObject().Name() == "SaveFailedToast";
  EXPECT_TRUE(toasted);
}

TEST_F(CampaignWinTest, ARewardStopsAtTheLargestPurse) {
  OpenLevel("aldmark:1");
  // Leaves room for one coin only, while the first win pays more: the sum would pass the largest
  // int, so the purse has to stop there, in memory and in the save.
  Game().SetSpecialCurrencyAmount(std::numeric_limits<int>::max() - 1);
  WinWithALoneRifleman();
  EXPECT_EQ(Game().SpecialCurrencyAmount(), std::numeric_limits<int>::max());
  EXPECT_EQ(SavedFile()["SpecialCurrencyAmount"], std::numeric_limits<int>::max());
}

TEST_F(CampaignWinTest, AHardModeWinRecordsTheLevelOnceAndLeavesTheNormalProgress) {
  // Two normal levels are done, so the hard win below must leave this count at 2.
  Aldmark().LevelsCompleted = 2;
  OpenLevel("aldmark:2:hard");
  const auto& level = *LevelManager::Instance->CampaignLevelData();
  WinWithALoneRifleman();
  // Hard levels are recorded by index from zero, so level 2 is stored as 1. The replay further
  // down must not add a second 1.
  EXPECT_EQ(Aldmark().HardModeLevelsCompleted, (std::vector<int>{1}));
  EXPECT_EQ(Aldmark().LevelsCompleted, 2);
  EXPECT_FALSE(Game().WonCampaignLevelFirstTime);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), level.HardModeFirstTimeReward);
  EXPECT_EQ(ReportedEvents(), (std::vector<std::string>{"Complete Campaign_1 Level_2 Hard"}));

  Replay();
  WinWithALoneRifleman();
  EXPECT_EQ(Aldmark().HardModeLevelsCompleted, (std::vector<int>{1}));
  EXPECT_EQ(ReportedEvents().size(), 1u) << "a replay reports nothing";
  EXPECT_EQ(Game().SpecialCurrencyAmount(), level.HardModeFirstTimeReward + CampaignLevelData::ReplayReward);
  EXPECT_EQ(SavedFile()["Campaigns"][0]["HardModeLevelsCompleted"], nlohmann::json::array({1}));
}

TEST_F(CampaignWinTest, ALevelOpenedAheadOfTheProgressRecordsNothing) {
  // The capture starts before the level opens, so the line is caught whether opening or winning
  // writes it.
  LogCapture log;
  OpenLevel("aldmark:3");
  WinWithALoneRifleman();
  EXPECT_EQ(Aldmark().LevelsCompleted, 0);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 0);
  EXPECT_FALSE(Game().WonCampaignLevelFirstTime);
  EXPECT_FALSE(std::filesystem::exists(h.DataDir() / "KestrowanSave"));
  EXPECT_TRUE(log.Contains("no progress recorded"));
}

TEST_F(CampaignWinTest, TheStoreReviewIsPreparedWhenTheFirstCampaignReachesFiveLevels) {
  // Starting from 3, the win completes level 4 and the preference stays 0; starting from 4, it
  // completes level 5 and the preference turns 1. It is reset each round so that one cannot colour
  // the next.
  for (int completed : {3, 4}) {
    Aldmark().LevelsCompleted = completed;
    PlayerPrefs::SetInt("PromptUserForReview", 0);
    OpenLevel("aldmark:" + std::to_string(completed + 1));
    WinWithALoneRifleman();
    EXPECT_EQ(PlayerPrefs::GetInt("PromptUserForReview", 0), completed + 1 == 5 ? 1 : 0) << completed + 1;
  }
}

TEST_F(CampaignWinTest, ASecondUnitReachingTheEndChangesNothingMore) {
  OpenLevel("aldmark:1");
  WinWithALoneRifleman();
  const int currency = Game().SpecialCurrencyAmount();
  // The win paused the game, so the battle is resumed before another rifleman is sent. The field
  // is still cleared and the trenches still locked from the first walk.
  LevelManager::Instance->ResumeGame();
  Spawner().SpawnUnit(RiflemanData(true));
  h.RunFor(90);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), currency);
  EXPECT_EQ(Aldmark().LevelsCompleted, 1);
}

// Both ends reached in one physics step, the defeat heard first (the two triggers' entries are
// raised in that order, as one step delivers them): the battle is lost, and the win that follows
// records, pays and saves nothing.
TEST_F(CampaignWinTest, AWinInTheStepOfADefeatRecordsNothing) {
  OpenLevel("aldmark:1");
  StopEnemyWaves();
  LevelManager& level = *LevelManager::Instance;
  SoldierController& enemy = Rifleman(false, level.TerrainLeftEdge() + 5, 0);
  SoldierController& player = Rifleman(true, level.TerrainRightEdge() - 5, 0);
  // Both entries are raised by hand with no step between them, so the game gets no frame in which
  // to react to the defeat alone. Swapping the two lines would test a win followed by a defeat
  // instead.
  level.EnemyWinCollider()->TriggerEntered.Invoke(enemy.gameObject());
  level.PlayerWinCollider()->TriggerEntered.Invoke(player.gameObject());
  h.Step();
  ASSERT_EQ(LevelManager::Instance->GetOutcome(), LevelManager::Outcome::Lost);
  EXPECT_TRUE(LevelUI().DefeatMenu->ActiveSelf());
  EXPECT_FALSE(LevelUI().WinPopup->ActiveSelf());
  EXPECT_FALSE(Game().WonCampaignLevel);
  EXPECT_EQ(Aldmark().LevelsCompleted, 0);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 0);
  EXPECT_FALSE(std::filesystem::exists(h.DataDir() / "KestrowanSave"));
  EXPECT_TRUE(ReportedEvents().empty());
}

TEST_F(CampaignWinTest, ASandboxBattleStandsOnItsTerrainAndItsWinPaysNothing) {
  OpenLevel("aldmark:1");
  SandboxLevelData& sandbox = Game().SandboxLevelData();
  sandbox.Terrain = SandboxLevelData::TERRAIN::Snow;
  sandbox.MapSize = SandboxLevelData::MAP_SIZE::Small;
  sandbox.StartMoney = 123;
  sandbox.PlacedSandboxItems = {{0, 2.0f, 0.0f, false}};  // item 0: a trench
  Game().LoadLevelScene(&sandbox);
  // The campaign level's manager may still be the instance just after the load is asked for, so
  // the wait is for one that reports a sandbox level.
  ASSERT_TRUE(h.RunUntil([] { return LevelManager::Instance && LevelManager::Instance->IsSandboxLevel(); }, 2));
  h.Step();
  LevelManager& level = *LevelManager::Instance;
  EXPECT_EQ(level.CurrentMoney(), 123);
  // The small map runs from -14 to 14, 28 units across, each edge within half a unit.
  EXPECT_NEAR(level.TerrainLeftEdge(), -14, 0.5f);
  EXPECT_NEAR(level.TerrainRightEdge(), 14, 0.5f);
  ASSERT_EQ(Trenches().size(), 1u);
  EXPECT_EQ(Trenches()[0]->transform().Position().x, 2.0f);

  WinWithALoneRifleman();
  EXPECT_FALSE(Game().WonCampaignLevel);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 0);
  EXPECT_FALSE(std::filesystem::exists(h.DataDir() / "KestrowanSave"));
}

}  // namespace
}  // namespace kw::test
