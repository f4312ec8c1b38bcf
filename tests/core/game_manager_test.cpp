/*
 * Runs the game manager, alone or beside the ad and analytics services, inside a harness that
 * advances the engine one step at a time. Stored preferences are set before the managers are made,
 * because the terms status read from them decides whether the game starts paused. The other tests
 * cover the single instance, the currency and what it can buy, level loading and sandbox item
 * numbers.
 */
#include <gtest/gtest.h>

#include "content/content_test_support.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "menus/house_ad_service.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace kw {
namespace {

struct GameManagerTest : ::testing::Test {
  GameHarness h;
  std::unique_ptr<ContentCatalog> content = test::LoadFixtureContent();

  // Puts the managers on one object that outlives scene changes. Without the popup, a test can use
  // the manager's methods with no terms prompt attached.
  GameManager& MakeManagers(bool withPopup = true) {
    GameObject& go = CreateObject("managers");
    go.AddComponent<PersistAcrossScenes>();
    auto& gm = go.AddComponent<GameManager>(*content);
    go.AddComponent<AdManager>(std::make_unique<HouseAdService>());
    go.AddComponent<AnalyticsManager>();
    if (withPopup) {
      GameObject& popup = CreateObject("terms");
      // Starts hidden, so a test that finds it active knows the manager showed it.
      popup.SetActive(false);
      gm.SetTermsOfServicePopup(popup);
    }
    return gm;
  }
};

TEST_F(GameManagerTest, TermsNotAcceptedPausesAndShowsThePromptUntilAccepted) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 2);  // anything but 1 is "not accepted"
  GameManager& gm = MakeManagers();
  h.Step();
  EXPECT_FALSE(gm.TermsOfServiceAccpeted());
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(AudioListener::Pause());
  EXPECT_TRUE(gm.TermsOfServicePopup()->ActiveSelf());
  EXPECT_FALSE(AdManager::Instance->IsInitialized());
  EXPECT_FALSE(AnalyticsManager::Instance->IsInitialized());
  // Accepting takes effect within the call: the checks below run without another step.
  gm.OnClickTermsOfServiceAccept();
  EXPECT_EQ(PlayerPrefs::GetInt("TermsOfServiceAcceptedStatus"), 1);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(AudioListener::Pause());
  EXPECT_FALSE(gm.TermsOfServicePopup()->ActiveSelf());
  EXPECT_TRUE(AdManager::Instance->HasConsent());
  EXPECT_TRUE(AdManager::Instance->IsInitialized());
  EXPECT_TRUE(AnalyticsManager::Instance->IsInitialized());
}

TEST_F(GameManagerTest, AcceptedTermsInitialiseServicesAtOnce) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  GameManager& gm = MakeManagers();
  h.Step();
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(gm.TermsOfServicePopup()->ActiveSelf());
  EXPECT_TRUE(AdManager::Instance->IsInitialized());
}

TEST_F(GameManagerTest, SecondInstanceRemovesItselfAndTheFirstKeepsItsState) {
  GameManager& first = MakeManagers(false);
  first.SetSpecialCurrencyAmount(42);
  GameObject& other = CreateObject("other");
  // Held through Ref because the component removes itself during the step; the Ref then tests
  // false, where a plain pointer would dangle.
  Ref<GameManager> second = &other.AddComponent<GameManager>(*content);
  h.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(GameManager::Instance, &first);
  EXPECT_EQ(GameManager::Instance->SpecialCurrencyAmount(), 42);
}

TEST_F(GameManagerTest, CurrencyRaisesOnMoneyChangedAndUpgradeAffordability) {
  GameManager& gm = MakeManagers(false);
  int raised = 0;
  // Declared after the counter, so it disconnects before the counter its callback refers to goes
  // away.
  ScopedConnection c = gm.OnMoneyChanged.Subscribe([&] { ++raised; });
  gm.SetSpecialCurrencyAmount(0);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(gm.CanAffordAnyUnitUpgrade());
  gm.SetSpecialCurrencyAmount(2);  // the cheapest first step of the unlocked rifleman
  EXPECT_TRUE(gm.CanAffordAnyUnitUpgrade());
  EXPECT_TRUE(gm.CanAffordAnyUnitUpgrade(*gm.Campaigns()[0]));
  EXPECT_FALSE(gm.CanAffordAnyUnitUpgrade(*gm.Campaigns()[1]));  // locked
  EXPECT_FALSE(gm.CanAffordAnyUnitUpgrade(*gm.Campaigns()[2]));  // coming soon
}

TEST_F(GameManagerTest, LoadLevelSceneClearsBothWonFlagsEveryTime) {
  // An empty scene is enough: the test needs only a registered name to load.
  SceneManager::RegisterScene("Level", [] {});
  GameManager& gm = MakeManagers(false);
  LevelData* level = &gm.SandboxLevelData();
  for (int i = 0; i < 2; ++i) {
    // Set again on each pass, so the second load has something to clear as well.
    gm.WonCampaignLevel = gm.WonCampaignLevelFirstTime = true;
    // Stands for a paused game; loading a level must set time running again.
    Time::SetTimeScale(0);
    gm.LoadLevelScene(level);
    EXPECT_FALSE(gm.WonCampaignLevel);
    EXPECT_FALSE(gm.WonCampaignLevelFirstTime);
    EXPECT_EQ(gm.SelectedLevel, level);
    EXPECT_EQ(Time::TimeScale(), 1);
    // The flags, the level and the time scale change within LoadLevelScene, but the scene is
    // checked only after a step.
    h.Step();
    EXPECT_TRUE(GameManager::IsCurrentScene("Level"));
    // Scene names are compared with case.
    EXPECT_FALSE(GameManager::IsCurrentScene("level"));
    // Asserted, because the next pass goes on using gm.
    ASSERT_EQ(GameManager::Instance, &gm);  // the managers persist
  }
}

TEST_F(GameManagerTest, SandboxItemsAreNumberedByPosition) {
  GameManager& gm = MakeManagers(false);
  // Saved levels refer to items by ID, so an ID has to match the item's place in the list.
  for (size_t i = 0; i < gm.SandboxItemsDB().size(); ++i) EXPECT_EQ(gm.SandboxItemsDB()[i]->ID, static_cast<int>(i));
}

}  // namespace
}  // namespace kw
