// The daily reward panel in the main menu: films watched through the house advert, paid on
// Claim and counted in the save; the day's limit across a restart and midnight, on a clock the
// test sets; only its own placement heard.
#include "menus/house_ad_service.h"
#include "menus/menu_test_support.h"
#include "menus/reward_panel_ui.h"
#include "platform/time/time.h"
#include "services/ad_manager.h"

namespace kw::test {
namespace {

// Drives the reward panel on a clock held by the fixture: Start opens the menu and makes the panel
// read the clock field, so assigning that field moves the panel's day. A reward is earned either
// by WatchFilm, which plays the house advert through, or by raising the earned event directly.
// Both lead to the pop-up, and Claim pays, counts and saves, which the tests check in the save
// file itself. A save meant to be there from the start must be written before Start.
DateTime At(const char* iso) { return DateTime::Parse(iso).value(); }

class RewardPanelTest : public MainMenuTest {
 protected:
  // The true includes inactive objects: Start asks for the panel while the title is shown and the
  // panel is still hidden.
  RewardPanelUI& Panel() { return *FindObjectsOfType<RewardPanelUI>(true).front(); }
  bool Locked() {
    return !Panel().GetParts().watchAdButton->Interactable() && Panel().GetParts().watchAdButtonLockedOverlay->ActiveSelf();
  }
  bool PopupOpen() { return Panel().GetParts().adWatchedPopup->ActiveSelf(); }
  // The main menu as a start opens it, with the panel's calendar at `now`.
  void Start(const char* now) {
    // The panel exists only once the scene is loaded, so its clock can be set only after this.
    OpenMainMenu();
    clock = At(now);
    Panel().SetClock([this] { return clock; });
  }
  // Used after the clock is moved, so that the panel is shown afresh on the new day.
  void Reopen() {
    ASSERT_TRUE(Click("Back"));
    ASSERT_TRUE(Click("FreeMedals"));
  }
  // The house advert played to its end and closed.
  void WatchFilm() {
    // After one film the next may take a while to be ready. A failed assertion in this helper
    // leaves only the helper, so the caller checks for the pop-up itself.
    ASSERT_TRUE(h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 5));
    ASSERT_TRUE(Click("WatchFilm"));
    ASSERT_TRUE(AdManager::Instance->IsShowingAd());
    // The cast is unchecked and holds only while the house advert is the installed service.
    auto& house = static_cast<HouseAdService&>(AdManager::Instance->Service());
    ASSERT_TRUE(h.RunUntil([&] { return house.Screen()->Finished(); }, 10));
    house.Screen()->OnClickClose();
    h.Step(2);
  }
  DateTime clock;
};

TEST_F(RewardPanelTest, ThreeFilmsADayEachPaidOnClaimAndSaved) {
  Start("2027-01-04T20:00:00+01:00");
  ASSERT_TRUE(Click("FreeMedals"));
  ASSERT_EQ(OpenMenuName(), "RewardPanel");
  // A film pays 10 medals: in round 2 there are 10 before Claim and 20 after it.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(Locked());
    WatchFilm();
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Game().SpecialCurrencyAmount(), 10 * (i - 1)) << "paid on Claim, not before";
    EXPECT_EQ(Time::TimeScale(), 0) << "the game waits for the pop-up";
    PressEscape();
    EXPECT_EQ(OpenMenuName(), "RewardPanel") << "no way back past a film not yet paid";
    ASSERT_TRUE(Click("Claim"));
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Game().SpecialCurrencyAmount(), 10 * i);
    const SaveData saved = ReadSave();
    EXPECT_EQ(saved.SpecialCurrencyAmount, 10 * i);
    EXPECT_EQ(saved.FreeCoinsAd.AmountWatched, i);
    EXPECT_EQ(saved.FreeCoinsAd.DateWatched, clock);
  }
  EXPECT_TRUE(Locked());
  // Click is true when the button is found, even if it is locked, so the proof is that no advert
  // shows.
  ASSERT_TRUE(Click("WatchFilm"));
  EXPECT_FALSE(AdManager::Instance->IsShowingAd()) << "a locked button plays nothing";
}

TEST_F(RewardPanelTest, TheLimitHoldsAcrossARestartAndOpensAgainTheNextDay) {
  SaveData save;
  // Three films at 21:00, seen at 23:50 on the same date, still fill the day's limit.
  save.FreeCoinsAd = {3, At("2027-01-04T21:00:00+01:00")};
  WriteSave(save);
  Start("2027-01-04T23:50:00+01:00");
  ASSERT_TRUE(Click("FreeMedals"));
  EXPECT_TRUE(Locked()) << "three watched today, as the save file says";

  // Only 15 minutes on, and little more than three hours after the last film, but a new date: the
  // limit goes by calendar day, not by 24 hours.
  clock = At("2027-01-05T00:05:00+01:00");
  Reopen();
  EXPECT_FALSE(Locked());
  AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(AdManager::IAPCoinsPlacement);
  ASSERT_TRUE(Click("Claim"));
  const SaveData saved = ReadSave();
  EXPECT_EQ(saved.FreeCoinsAd.AmountWatched, 1) << "the new day counts from one";
  EXPECT_EQ(saved.FreeCoinsAd.DateWatched, clock);
}

TEST_F(RewardPanelTest, ACounterThatCannotBeTrueIsNoneWatchedAndRepairedAtTheNextSave) {
  SaveData save;
  save.FreeCoinsAd = {3, At("2027-03-01T09:00:00+01:00")};  // months ahead of the clock
  WriteSave(save);
  Start("2027-01-04T12:00:00+01:00");
  ASSERT_TRUE(Click("FreeMedals"));
  EXPECT_FALSE(Locked());
  // Nothing is claimed here, so the zero and the lowest date read back come from the repair, not
  // from a payment.
  SaveManager::Instance->Save();
  EXPECT_EQ(ReadSave().FreeCoinsAd.AmountWatched, 0);
  EXPECT_EQ(ReadSave().FreeCoinsAd.DateWatched, DateTime::MinValue());
}

TEST_F(RewardPanelTest, OnlyItsOwnPlacementIsHeard) {
  Start("2027-01-04T12:00:00+01:00");
  ASSERT_TRUE(Click("FreeMedals"));
  for (const char* other : {AdManager::LevelCoinsPlacement, AdManager::LevelSpecialCurrencyPlacement})
    AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(other);
  EXPECT_FALSE(PopupOpen());
  ASSERT_TRUE(Click("Back"));
  // The right placement this time, but with the panel closed. ActiveSelf is the pop-up's own flag,
  // so it would show an opened pop-up even under a hidden panel.
  AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(AdManager::IAPCoinsPlacement);
  EXPECT_FALSE(PopupOpen()) << "a hidden panel listens to nothing";
}

}  // namespace
}  // namespace kw
