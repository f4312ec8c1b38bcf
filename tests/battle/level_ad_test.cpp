// The battle's money offer: what a film pays for a table of incomes, the film through the house
// advert paid on Collect, the cooldown in game time that a pause stretches, and only the level's
// own placements heard.
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "battle/level_ad_ui.h"
#include "battle/level_manager_ui.h"
#include "content/campaign_data.h"
#include "menus/house_ad_service.h"
#include "platform/core/engine.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/ad_manager.h"

namespace kw::test {
namespace {

TEST(LevelAdRewardTest, AMinuteOfIncomeToTheNearest25AtMost1000) {
  struct Case {
    int moneyIncrease, currentMoney, secondsBetween, reward;
  } cases[] = {
      {5, 0, 2, 150},      // 30 increases a minute: 150, 6 x 25
      {5, 9999, 2, 150},   // with an income the money does not count
      {0, 700, 2, 125},    // no income: a sixth of the money, 116, 4.64 x 25
      {0, 74, 2, 0},       // 12: nothing worth a film
      {12, 0, 2, 350},     // 360, 14.4 x 25
      {13, 0, 2, 400},     // 390, 15.6 x 25
      {35, 0, 2, 1000},    // 1050 is capped
      {5, 0, 3, 100},      // 20 increases a minute: 100
      {-5, 300, 2, 0},     // a falling income pays nothing, never takes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelAdUI::RewardAmount(c.moneyIncrease, c.currentMoney, c.secondsBetween), c.reward)
        << c.moneyIncrease << " a tick, " << c.currentMoney << " money, every " << c.secondsBetween << " s";
  }
  // Quotients of whole incomes never end in a half; the rounding still takes halves to the even side.
  for (auto [value, rounded] : {std::pair{2.5, 2.0}, {3.5, 4.0}, {0.5, 0.0}, {4.64, 5.0}, {6.0, 6.0}, {1.49, 1.0}})
    EXPECT_EQ(LevelAdUI::RoundHalfToEven(value), rounded) << value;
}

struct LevelAdTest : BattleFixture {
  void SetUp() override {
    BattleFixture::SetUp();
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);  // adverts only after the terms
  }
  CampaignData& Aldmark() { return *content->FindCampaign("aldmark"); }
  ui::Button& Collect() {
    return *Offer().GetParts().adRewardPopup->transform().Find("Buttons")->Find("Collect")->gameObject().GetComponent<ui::Button>();
  }
  LevelAdUI& Offer() { return *FindObjectsOfType<LevelAdUI>().front(); }
  ui::Button& Watch() { return *Offer().GetParts().adButton; }
  bool PopupOpen() { return Offer().GetParts().adRewardPopup->ActiveSelf(); }
  HouseAdService& House() { return static_cast<HouseAdService&>(AdManager::Instance->Service()); }
  void WatchFilm() {
    ASSERT_TRUE(h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 5));
    ASSERT_TRUE(Tap(Watch()));
    ASSERT_TRUE(AdManager::Instance->IsShowingAd());
    ASSERT_TRUE(h.RunUntil([&] { return House().Screen()->Finished(); }, 10));
    House().Screen()->OnClickClose();
    h.Step(2);
  }
};

TEST_F(LevelAdTest, AFilmPaysOnCollectThenTheOfferCoolsDownInGameTime) {
  OpenLevel("aldmark:1");
  StopEnemyWaves();
  LevelManager& level = *LevelManager::Instance;
  const int reward = LevelAdUI::RewardAmount(level.MoneyIncrease(), 0, 2);
  ASSERT_GT(reward, 0);
  EXPECT_EQ(Offer().Reward(), reward);

  WatchFilm();
  EXPECT_EQ(House().ShownPlacement(), AdManager::LevelCoinsPlacement);
  ASSERT_TRUE(PopupOpen());
  EXPECT_EQ(Time::TimeScale(), 0) << "the battle waits for the pop-up";
  const int before = level.CurrentMoney();
  ASSERT_TRUE(Tap(Collect()));
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(level.CurrentMoney(), before + reward);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(Watch().Interactable());
  ui::Image& overlay = *Offer().GetParts().cooldownOverlay;
  EXPECT_TRUE(overlay.gameObject().ActiveSelf());

  h.RunFor(90);
  EXPECT_NEAR(overlay.FillAmount(), 0.5f, 0.02f);
  level.PauseGame();
  h.RunFor(120);
  EXPECT_NEAR(overlay.FillAmount(), 0.5f, 0.02f) << "a pause stretches the cooldown";
  level.ResumeGame();
  h.RunFor(89);
  EXPECT_FALSE(Watch().Interactable());
  h.RunFor(1.5);
  EXPECT_TRUE(Watch().Interactable());
  EXPECT_FALSE(overlay.gameObject().ActiveSelf());
}

TEST_F(LevelAdTest, AHardModeLevelShowsItsOwnPlacementAndHearsOnlyTheLevelsThree) {
  Aldmark().LevelsCompleted = 1;
  OpenLevel("aldmark:1:hard");
  EXPECT_EQ(LevelAdUI::Placement(*LevelManager::Instance), std::string(AdManager::LevelCoinsHardModePlacement));
  for (const char* other : {AdManager::LevelSpecialCurrencyPlacement, AdManager::LevelSpecialCurrencyHardModePlacement,
                            AdManager::IAPCoinsPlacement})
    AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(other);
  EXPECT_FALSE(PopupOpen());
  AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(AdManager::LevelCoinsSandboxPlacement);
  EXPECT_TRUE(PopupOpen());
}

}  // namespace
}  // namespace kw::test
