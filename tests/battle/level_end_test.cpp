// The battle's pop-ups over real levels, through the pointer: the briefing's pages, the pause
// with its ways on, the victory with its reward, advert bonus and unlock, the defeat; time and
// audio after each.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/level_end_fixture.h"
#include "battle/level_end_texts.h"
#include "content/campaign_data.h"
#include "content/sandbox_level_data.h"
#include "content/support_attack_data.h"
#include "harness/screenshots.h"
#include "menus/house_ad_service.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform_utility.h"
#include "services/ad_manager.h"
#include "util/toast_ui.h"

namespace kw::test {
namespace {

// Fractions are cut off, not rounded: 59.99 stays 00:59. Yet 104.9999999 counts as 105, one minute
// and 45 seconds, so the allowance for a sum that falls short covers a ten-millionth of a second
// but not a hundredth.
TEST(LevelEndTexts, TimeIsWholeMinutesThenTheSecondsOfTheMinute) {
  const std::pair<double, const char*> cases[] = {
      {0, "00:00"},     {59, "00:59"},     {59.99, "00:59"}, {60, "01:00"},
      {105, "01:45"},   {104.9999999, "01:45"},  // summed fixed steps fall a hair short
      {3660, "61:00"},  {6000, "100:00"},  // minutes are never wrapped into hours
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(level_end::TimePassedText(seconds), text) << seconds << " s";
}

// One way to win a level. The launch text and the progress before it together decide whether the
// win is a first one, a replay, or ahead of the progress.
struct WinCase {
  const char* launch;
  int levelsCompleted;
  int reward;  // what the pop-up shows and the level manager pays
  const char* label;
};

class VictoryTest : public LevelPopupTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(VictoryTest, ShowsTheLevelTheBattleAndTheRewardTheWinPaid) {
  const WinCase& c = GetParam();
  // Set before the level opens, so the battle starts from the progress the case describes.
  content->FindCampaign("aldmark")->LevelsCompleted = c.levelsCompleted;
  OpenLevel(c.launch);
  LevelManager& level = *LevelManager::Instance;
  level.EnemyUnitsKilled = 12;
  level.PlayerUnitsLost = 3;
  h.RunFor(2);
  // The reward is checked as a difference, so the case does not depend on what the purse held
  // before the win.
  const int before = Game().SpecialCurrencyAmount();
  ReachEnd(true);

  WinPopupUI& win = Win();
  ASSERT_TRUE(Open(win));
  const auto& parts = win.GetParts();
  EXPECT_TRUE(Shown(parts.winPopup));
  EXPECT_EQ(TextOf(parts.levelLabel), c.label);
  EXPECT_EQ(TextOf(parts.levelNameLabel), level.CampaignLevelData()->Name());
  EXPECT_EQ(TextOf(parts.killedLabel), "Killed: 12");
  EXPECT_EQ(TextOf(parts.lostLabel), "Lost: 3");
  EXPECT_EQ(TextOf(parts.timePassedLabel), "00:02");
  EXPECT_EQ(TextOf(parts.rewardAmountLabel), std::to_string(c.reward));
  EXPECT_EQ(Game().SpecialCurrencyAmount() - before, c.reward) << "shown as paid";
  // A win ahead of the progress pays 0, and doubling 0 gives nothing, so the advert button has to
  // be hidden in that case and shown in the other three.
  EXPECT_EQ(Shown(parts.watchAdButton), c.reward > 0) << "nothing to double, no offer";
  EXPECT_TRUE(Shown(parts.rightSideCampaignLevelContainer));
  EXPECT_FALSE(Shown(parts.rightSideSandboxLevelContainer));
  EXPECT_TRUE(Sounding("LevelVictory"));
  EXPECT_TRUE(Paused());
}

// The same level pays 8 with nothing completed but 1 with two levels completed, as it is then a
// replay. Level 3 with no level completed is ahead of the progress and pays 0, though its pop-up
// still opens.
INSTANTIATE_TEST_SUITE_P(Wins, VictoryTest,
                         ::testing::Values(WinCase{"aldmark:1", 0, 8, "Level 1"},                  // first win
                                           WinCase{"aldmark:1", 2, 1, "Level 1"},                  // a replay
                                           WinCase{"aldmark:1:hard", 1, 14, "Level 1 (Hard)"},     // first hard win
                                           WinCase{"aldmark:3", 0, 0, "Level 3"}));                // ahead of progress

TEST_F(LevelPopupTest, TheAdvertPaysTheRewardOnceMoreAndOnlyOnce) {
  OpenLevel("aldmark:1");
  ReachEnd(true);
  WinPopupUI& win = Win();
  ASSERT_EQ(Game().SpecialCurrencyAmount(), 8);
  // The offer can be tapped before an advert has loaded, so the test waits until one is ready;
  // otherwise the tap would show no film.
  ASSERT_TRUE(h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 3));
  ASSERT_TRUE(Click("WatchAd"));
  h.RunFor(5.5);  // the advert runs to its end
  ASSERT_TRUE(Click("Close"));
  h.Step();

  // The win paid 8 and the advert pays the same again, 16 in all. The pop-up's label below shows
  // this total, not the bonus alone.
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 16);
  std::ifstream saved(h.DataDir() / "KestrowanSave");
  EXPECT_EQ(nlohmann::json::parse(saved)["SpecialCurrencyAmount"], 16) << "saved with the bonus";
  EXPECT_FALSE(Shown(win.GetParts().winPopup));
  EXPECT_TRUE(Shown(win.GetParts().adRewardPopup));
  EXPECT_EQ(TextOf(win.GetParts().adRewardPopupAmountLabel), "16");
  EXPECT_TRUE(Sounding("RewardRecieved"));
  EXPECT_EQ(Time::TimeScale(), 0) << "frozen until the bonus is collected";

  // A second report of the same placement pays nothing more.
  AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(AdManager::LevelSpecialCurrencyPlacement);
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 16);

  // The win unlocked the machine-gunner: collecting shows it, claiming (once the player has
  // looked: a tap at once is taken for a double tap on Collect) leaves.
  ASSERT_TRUE(Click("Collect"));
  EXPECT_TRUE(Shown(win.GetParts().unlockedPopup));
  EXPECT_EQ(TextOf(win.GetParts().unlockedNameLabel), "Machine-Gunner");
  // Lets the click guard run out in game time that passes even while the battle is frozen; a Claim
  // tapped sooner would be ignored.
  h.RunFor(ui::EventSystem::SceneChangeClickGuard);
  ASSERT_TRUE(Click("Claim"));
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  EXPECT_TRUE(Running());
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 16);
}

TEST_F(LevelPopupTest, AnAdvertClosedEarlyPaysNothingAndTheOfferStays) {
  content->FindCampaign("aldmark")->LevelsCompleted = 1;
  OpenLevel("aldmark:1:hard");
  ReachEnd(true);
  WinPopupUI& win = Win();
  // Taken after the win, so it already holds the first reward and what follows measures the advert
  // alone.
  const int paid = Game().SpecialCurrencyAmount();
  ASSERT_TRUE(h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 3));
  ASSERT_TRUE(Click("WatchAd"));
  // A hard level's victory asks for its film under its own placement, apart from the normal
  // level's.
  EXPECT_EQ(AdManager::Instance->CurrentPlacement(), AdManager::LevelSpecialCurrencyHardModePlacement);
  // Well short of the advert's length, so closing it now earns nothing.
  h.RunFor(1);
  ASSERT_TRUE(Click("Close"));
  h.Step();

  EXPECT_EQ(Game().SpecialCurrencyAmount(), paid);
  EXPECT_TRUE(Shown(win.GetParts().winPopup));
  EXPECT_FALSE(Shown(win.GetParts().adRewardPopup));
  EXPECT_FALSE(Sounding("RewardRecieved"));
  EXPECT_TRUE(Paused()) << "the victory still holds the battle";

  // Watched to the end the next time, it pays.
  ASSERT_TRUE(h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 3));
  ASSERT_TRUE(Click("WatchAd"));
  h.RunFor(5.5);
  ASSERT_TRUE(Click("Close"));
  // The hard win paid 14, as in the victory cases, so the purse goes to 28. Click steps the engine
  // once itself, which is enough for the payment to arrive.
  EXPECT_EQ(Game().SpecialCurrencyAmount(), paid + win.RewardAmount());
}

TEST_F(LevelPopupTest, WithoutAnAdvertTheOfferShowsItsToastAndPaysNothing) {
  // The default has to be off while the level opens, as the advert service takes it up then. It is
  // shared by the whole process, so it is put back right after the opening, before an assertion
  // can end the test early.
  HouseAdService::Defaults().fill = false;  // as --no-ads
  OpenLevel("aldmark:1");
  HouseAdService::Defaults().fill = true;
  ReachEnd(true);
  WinPopupUI& win = Win();
  h.RunFor(1);
  ASSERT_TRUE(Click("WatchAd"));
  EXPECT_TRUE(AdManager::Instance->ShowAdFailedToast()->IsRunning());
  // Another screen's placement is not the victory's to pay.
  AdManager::Instance->OnRewardAdEarnedSuccessful.Invoke(AdManager::LevelCoinsPlacement);
  // Even a close reported with true must not pay or open the bonus pop-up when the placement
  // belongs to another screen.
  AdManager::Instance->OnAdClosed.Invoke(true, AdManager::LevelCoinsPlacement);
  h.Step();
  EXPECT_EQ(Game().SpecialCurrencyAmount(), 8);
  EXPECT_TRUE(Shown(win.GetParts().winPopup));
  EXPECT_FALSE(Shown(win.GetParts().adRewardPopup));
  EXPECT_TRUE(Paused());
}

TEST_F(LevelPopupTest, ContinueShowsWhatTheWinUnlockedThenTheLevelSelection) {
  // The third level's first win unlocks the barrage (after two units, which it wins over).
  content->FindCampaign("aldmark")->LevelsCompleted = 2;
  // With two levels completed, this is the third level's first win; with fewer it would be ahead
  // of the progress and unlock nothing.
  OpenLevel("aldmark:3");
  ReachEnd(true);
  ASSERT_TRUE(Click("Continue"));
  const auto& parts = Win().GetParts();
  // The expected texts come from the content itself, so the pop-up is checked against the attack's
  // own data and not a copy that could drift from it.
  const SupportAttackData& barrage = *content->FindSupportAttack("aldmark_barrage");
  EXPECT_TRUE(Shown(parts.unlockedPopup));
  EXPECT_FALSE(Shown(parts.winPopup));
  EXPECT_EQ(TextOf(parts.unlockedNameLabel), barrage.Name());
  EXPECT_EQ(TextOf(parts.unlockedDescriptionLabel), barrage.Description());
  EXPECT_EQ(TextOf(parts.unlockedLevelPriceLabel), std::to_string(barrage.LevelPrice()));
  EXPECT_TRUE(static_cast<bool>(parts.unlockedPortrait->Sprite())) << "the attack's own icon";
  h.RunFor(ui::EventSystem::SceneChangeClickGuard);  // read before claiming
  ASSERT_TRUE(Click("Claim"));
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  EXPECT_TRUE(Running());

  // A replay unlocks nothing: continue goes straight back.
  h.RunFor(ui::EventSystem::SceneChangeClickGuard);  // taps soon after Claim's are its double
  // Three levels are completed by now, so level 1 is a replay.
  OpenLevel("aldmark:1");
  ReachEnd(true);
  ASSERT_TRUE(Click("Continue"));
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  EXPECT_TRUE(Running());
}

// The unlock's Claim overlaps the victory's Continue: the second tap of a double on Continue must
// not claim at once, or the player never sees what the win unlocked.
TEST_F(LevelPopupTest, ADoubleTapOnTheVictorysContinueLeavesTheUnlockShown) {
  OpenLevel("aldmark:1");
  ReachEnd(true);
  // Inactive buttons are searched too, because Claim stays hidden until Continue has been tapped.
  // When the name is missing, the failure is recorded and the empty rectangle makes the overlap
  // check below stop the test.
  auto rectOf = [this](const std::string& name) {
    for (ui::Button* b : FindObjectsOfType<ui::Button>(true))
      if (b->gameObject().Name() == name) return ui::ScreenRectOf(*b->GetComponent<ui::RectTransform>());
    ADD_FAILURE() << "no button " << name;
    return Rect{};
  };
  const Rect next = rectOf("Continue"), claim = rectOf("Claim");
  // The shared area runs from the greater of the two near edges to the lesser of the two far ones:
  // spans of 100 to 300 and 250 to 400 would share 250 to 300, with the middle at 275. If the
  // rectangles do not meet, the start is not below the end.
  const float x0 = std::max(next.x, claim.x), x1 = std::min(next.x + next.width, claim.x + claim.width);
  const float y0 = std::max(next.y, claim.y), y1 = std::min(next.y + next.height, claim.y + claim.height);
  ASSERT_TRUE(x0 < x1 && y0 < y1) << "the two buttons overlap";
  const Vector2 both{(x0 + x1) / 2, (y0 + y1) / 2};
  // Clicks a point and not a button by name, since the second tap has to land on whatever lies
  // there by then. ScreenRectOf gives the pointer's own coordinates, so y is not flipped as it is
  // in the fixture's Click.
  h.Click(both);
  ASSERT_TRUE(Shown(Win().GetParts().unlockedPopup));
  // No game time is run between the two taps, so this one falls inside the guard and must leave
  // the unlock open.
  h.Click(both);
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::LevelSceneName);
  EXPECT_TRUE(Shown(Win().GetParts().unlockedPopup));
  h.RunFor(ui::EventSystem::SceneChangeClickGuard);
  h.Click(both);
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName) << "a tap after the double claims";
}

TEST_F(LevelPopupTest, ADefeatShowsTheBattleAndRestartRunsTheLevelAfresh) {
  content->FindCampaign("aldmark")->LevelsCompleted = 1;
  OpenLevel("aldmark:2");
  LevelManager* first = LevelManager::Instance;
  // Kept as a number because Restart builds the battle anew; after it the test goes through
  // LevelManager::Instance and leaves the first pointer alone.
  const int startMoney = first->CurrentMoney();
  first->PlayerUnitsLost = 7;
  h.RunFor(3);
  ReachEnd(false);

  DefeatPopupUI& defeat = Defeat();
  ASSERT_TRUE(Open(defeat));
  EXPECT_EQ(TextOf(defeat.GetParts().levelLabel), "Level 2");
  EXPECT_EQ(TextOf(defeat.GetParts().levelNameLabel), first->CampaignLevelData()->Name());
  EXPECT_EQ(TextOf(defeat.GetParts().lostLabel), "Lost: 7");
  EXPECT_EQ(TextOf(defeat.GetParts().timePassedLabel), "00:03");
  EXPECT_TRUE(Sounding("LevelDefeat"));
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(std::filesystem::exists(h.DataDir() / "KestrowanSave")) << "a defeat saves nothing";

  ASSERT_TRUE(Click("Restart"));
  h.Step(2);
  ASSERT_NE(LevelManager::Instance, nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::LevelSceneName);
  EXPECT_TRUE(Running());
  // The lost battle had run for three seconds, so a time this small can only come from a fresh
  // load.
  EXPECT_LT(Time::TimeSinceLevelLoad(), 0.1);
  EXPECT_EQ(LevelManager::Instance->CurrentMoney(), startMoney);
  EXPECT_FALSE(Open(Defeat()));

  h.RunFor(ui::EventSystem::SceneChangeClickGuard);  // taps soon after Restart's are its double
  ReachEnd(false);
  ASSERT_TRUE(Click("Continue"));
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  EXPECT_TRUE(Running());
}

TEST_F(LevelPopupTest, PauseHoldsTheBattleUntilResumed) {
  OpenLevel("aldmark:1");
  PressEscape();
  PausePopupUI& pause = Pause();
  ASSERT_TRUE(Open(pause));
  EXPECT_EQ(TextOf(pause.GetParts().headlineLabel), "Kingdom of Aldmark");
  EXPECT_EQ(TextOf(pause.GetParts().levelLabel), "Level 1");
  EXPECT_EQ(TextOf(pause.GetParts().levelNameLabel), "The Canal at Mons");
  EXPECT_TRUE(Shown(pause.GetParts().homeButton));
  EXPECT_FALSE(Shown(pause.GetParts().sandboxButton));
  EXPECT_TRUE(Paused());
  const int money = LevelManager::Instance->CurrentMoney();
  // Longer than the two seconds between payments, so a timer that ran on through the pause would
  // have changed the money.
  h.RunFor(5);
  EXPECT_EQ(LevelManager::Instance->CurrentMoney(), money) << "the money timer stands still";

  ASSERT_TRUE(Click("Resume"));
  EXPECT_FALSE(Open(pause));
  EXPECT_TRUE(Running());
  // Just over one payment interval, so money must have come in at least once since the resume.
  h.RunFor(2.1);
  EXPECT_GT(LevelManager::Instance->CurrentMoney(), money);

  // Escape opens and closes it as the buttons do.
  PressEscape();
  EXPECT_TRUE(Open(pause));
  PressEscape();
  EXPECT_FALSE(Open(pause));
  EXPECT_TRUE(Running());
}

TEST_F(LevelPopupTest, RestartAndLeaveFromThePausePutTimeAndAudioBack) {
  const std::pair<const char*, const char*> cases[] = {{"Restart", GameManager::LevelSceneName},
                                                       {"Leave", GameManager::MainMenuSceneName}};
  for (auto [button, scene] : cases) {
    SCOPED_TRACE(button);
    OpenLevel("aldmark:1");
    // Gives the old battle an age of two seconds; without it the check for a time below 0.1 could
    // pass with no reload at all.
    h.RunFor(2);
    PressEscape();
    ASSERT_TRUE(Paused());
    ASSERT_TRUE(Click(button));
    // Restart acts at once, while leaving needs a second tap on the confirmation.
    if (std::string(button) == "Leave") {
      ASSERT_TRUE(Click("ConfirmLeave"));
    }
    h.Step(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), scene);
    EXPECT_TRUE(Running());
    EXPECT_LT(Time::TimeSinceLevelLoad(), 0.1);
  }
}

// A battle is not thrown away by one slip of the finger: the way out asks first, and No or
// Escape go back to the pause pop-up, the battle still paused.
TEST_F(LevelPopupTest, LeavingFromThePauseAsksFirst) {
  OpenLevel("aldmark:1");
  PressEscape();
  PausePopupUI& pause = Pause();
  ASSERT_TRUE(Click("Leave"));
  h.Step(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::LevelSceneName);
  EXPECT_TRUE(pause.IsLeaveConfirmOpen());
  EXPECT_TRUE(Paused());
  // The pause pop-up's buttons lie under the question.
  ASSERT_TRUE(Click("Resume"));
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(pause.IsLeaveConfirmOpen());

  ASSERT_TRUE(Click("CancelLeave"));
  EXPECT_FALSE(pause.IsLeaveConfirmOpen());
  EXPECT_TRUE(Open(pause));
  EXPECT_TRUE(Paused());

  ASSERT_TRUE(Click("Leave"));
  PressEscape();
  EXPECT_FALSE(pause.IsLeaveConfirmOpen());
  EXPECT_TRUE(Open(pause)) << "Escape takes back the question, not the pause";
  EXPECT_TRUE(Paused());
  // Closed and opened again, the pause pop-up does not come back with the question.
  ASSERT_TRUE(Click("Leave"));
  // Called directly, as the open question covers the Resume button and a tap could not reach it.
  pause.OnClickResume();
  PressEscape();
  ASSERT_TRUE(Open(pause));
  EXPECT_FALSE(pause.IsLeaveConfirmOpen());

  ASSERT_TRUE(Click("Leave"));
  ASSERT_TRUE(Click("ConfirmLeave"));
  h.Step(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  EXPECT_TRUE(Running());
}

TEST_F(LevelPopupTest, TheSoundSwitchFlipsTheStoredChoiceAndItsIcon) {
  OpenLevel("aldmark:1");
  PressEscape();
  const auto& parts = Pause().GetParts();
  EXPECT_TRUE(Shown(parts.audioEnabledIcon));
  ASSERT_TRUE(Click("Sound"));
  // The default of 1 is also what a missing preference gives, so reading 0 proves that the switch
  // stored its choice.
  EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled", 1), 0);
  EXPECT_FALSE(Shown(parts.audioEnabledIcon));
  EXPECT_TRUE(Shown(parts.audioDisabledIcon));
  ASSERT_TRUE(Click("Sound"));
  EXPECT_EQ(PlayerPrefs::GetInt("AudioEnabled", 1), 1);
  EXPECT_TRUE(Shown(parts.audioEnabledIcon));
  EXPECT_TRUE(Paused()) << "the switch does not resume the battle";
}

TEST_F(LevelPopupTest, APauseAskedForAtTheWinLeavesTheLevelEnded) {
  OpenLevel("aldmark:1");
  ReachEnd(true);
  // Both ways of asking for a pause are tried, the key and the pause button's handler, and neither
  // may open the pause pop-up over the victory.
  PressEscape();
  FindObjectOfType<LevelManagerUI>()->OnClickPause();
  h.Step();
  EXPECT_FALSE(Open(Pause()));
  EXPECT_TRUE(Open(Win()));
  EXPECT_TRUE(Paused());
  // Even a resume forced on the pause pop-up does not restart an ended battle.
  Pause().OnClickResume();
  EXPECT_TRUE(Paused());
}

TEST_F(LevelPopupTest, ASandboxBattleNamesItselfAndLeadsBackToTheEditor) {
  OpenLevel("aldmark:1");
  SandboxLevelData& sandbox = Game().SandboxLevelData();
  // The name carries colour markup on purpose: the label must show the tags as plain characters,
  // which is why RichText is checked below.
  sandbox.Name = "Hill <color=#FF0000>60</color>";
  Game().LoadLevelScene(&sandbox);
  // Opening level 1 first left a campaign battle's manager in place, so the wait looks for one
  // that reports a sandbox level and not just for an instance.
  ASSERT_TRUE(h.RunUntil([] { return LevelManager::Instance && LevelManager::Instance->IsSandboxLevel(); }, 2));
  h.Step();

  PressEscape();
  const auto& pause = Pause().GetParts();
  EXPECT_EQ(TextOf(pause.headlineLabel), "Sandbox");
  EXPECT_EQ(TextOf(pause.levelLabel), *sandbox.Name);
  EXPECT_FALSE(pause.levelLabel->RichText()) << "the player's name is shown as typed";
  EXPECT_FALSE(Shown(pause.homeButton));
  EXPECT_TRUE(Shown(pause.sandboxButton));
  // Back to the editor asks first too.
  ASSERT_TRUE(Click("Sandbox"));
  EXPECT_TRUE(Pause().IsLeaveConfirmOpen());
  ASSERT_TRUE(Click("CancelLeave"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::LevelSceneName);
  ASSERT_TRUE(Click("Resume"));

  ReachEnd(true);
  const auto& win = Win().GetParts();
  EXPECT_EQ(TextOf(win.levelLabel), *sandbox.Name);
  EXPECT_FALSE(Shown(win.rightSideCampaignLevelContainer));
  EXPECT_TRUE(Shown(win.rightSideSandboxLevelContainer));
  // A sandbox win pays nothing, so the campaign side of the pop-up gives way to the sandbox side,
  // and Continue leads to the editor and not to the main menu.
  EXPECT_EQ(Win().RewardAmount(), 0);
  ASSERT_TRUE(Click("Continue"));
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), GameManager::SandboxSceneName);
  EXPECT_TRUE(Running());
}

TEST_F(LevelPopupTest, TheBriefingHoldsTheBattleUntilItsLastPageIsTapped) {
  // Has to come before the level opens, as the briefing appears with it.
  run.SetSkipBriefing(false);
  OpenLevel("aldmark:1");
  LevelTextboxUI& briefing = Briefing();
  const auto& pages = LevelManager::Instance->CampaignLevelData()->TextboxMessages();
  ASSERT_EQ(pages.size(), 4u);
  ASSERT_TRUE(Open(briefing));
  EXPECT_TRUE(Paused());
  EXPECT_EQ(TextOf(briefing.TitleLabel), "Major Edwin Hale");
  EXPECT_EQ(TextOf(briefing.LevelLabel), "Level 1 \u2013 The Canal at Mons");
  EXPECT_TRUE(static_cast<bool>(briefing.TalkerIcon->Sprite()));
  EXPECT_EQ(TextOf(briefing.MessageLabel), pages[0]);
  EXPECT_EQ(TextOf(briefing.PageLabel), "1 / 4");

  PressEscape();
  EXPECT_FALSE(Open(Pause())) << "the briefing holds the battle, not the pause";

  // Pages are counted from zero: the first is already open, so taps 1 to 3 bring up pages[1] to
  // pages[3], and the fourth tap, after the loop, begins the battle.
  for (int tap = 1; tap < 4; ++tap) {
    ASSERT_TRUE(Click("Briefing"));
    EXPECT_EQ(TextOf(briefing.MessageLabel), pages[static_cast<size_t>(tap)]);
    EXPECT_TRUE(Paused()) << "after tap " << tap;
  }
  EXPECT_EQ(TextOf(briefing.HintLabel), "Tap to begin");
  ASSERT_TRUE(Click("Briefing"));
  EXPECT_FALSE(Open(briefing));
  EXPECT_TRUE(Running());
}

// On the narrowest phone shape, 4:3, and in a square desktop window, the briefing and the pop-ups
// lie wholly on the screen.
class NarrowScreenPopupTest : public LevelPopupTest, public ::testing::WithParamInterface<PixelSize> {
 protected:
  void SetUp() override { SetUpAt(GetParam()); }
  // Checks the rectangle of each graphic found under the root against the output size. Half a
  // pixel is allowed on every side for rounding, and the trace names the graphic that sticks out.
  void ExpectOnScreen(const GameObject& root) {
    const PixelSize screen = GetParam();
    for (ui::Graphic* g : root.GetComponentsInChildren<ui::Graphic>()) {
      const Rect r = ui::ScreenRectOf(g->rectTransform());
      SCOPED_TRACE(root.Name() + "/" + g->gameObject().Name());
      EXPECT_GE(r.x, -0.5f);
      EXPECT_GE(r.y, -0.5f);
      EXPECT_LE(r.x + r.width, screen.width + 0.5f);
      EXPECT_LE(r.y + r.height, screen.height + 0.5f);
    }
  }
};

TEST_P(NarrowScreenPopupTest, TheBriefingAndThePopupsFit) {
  run.SetSkipBriefing(false);
  OpenLevel("aldmark:1");
  ExpectOnScreen(Briefing().gameObject());
  // Three taps turn the four pages and the fourth closes the briefing, without which the Pause
  // button could not open its pop-up.
  for (int tap = 0; tap < 4; ++tap) ASSERT_TRUE(Click("Briefing"));
  ASSERT_TRUE(Click("Pause"));
  ExpectOnScreen(Pause().gameObject());
  ASSERT_TRUE(Click("Resume"));
  ReachEnd(true);
  ExpectOnScreen(Win().gameObject());

  // The advert's top bar: what it is on the left clears the countdown's caption on the right.
  ASSERT_TRUE(h.RunUntil([] { return AdManager::Instance->IsRewardedAdReady(); }, 3));
  ASSERT_TRUE(Click("WatchAd"));
  h.Step();
  ui::Text* about = nullptr;
  ui::Text* caption = nullptr;
  for (ui::Text* t : FindObjectsOfType<ui::Text>()) {
    if (t->gameObject().Name() == "About") about = t;
    if (t->gameObject().Name() == "Caption") caption = t;
  }
  // Both texts belong to the advert's screen and are dereferenced below, so the test stops here if
  // either was not found.
  ASSERT_TRUE(about && caption);
  const Rect left = ui::ScreenRectOf(about->rectTransform()), right = ui::ScreenRectOf(caption->rectTransform());
  // PreferredSize is in canvas units while the rectangles are in pixels. A label 600 units wide
  // that covers 300 pixels gives 0.5, so a text of 200 units takes up 100 pixels.
  const float scale = left.width / about->rectTransform().Size().x;  // output pixels per canvas unit
  // Compares the texts and not their boxes, which may overlap harmlessly: the left text ends its
  // preferred width after its box's left edge, and the right-hand one starts its preferred width
  // before its box's right edge.
  EXPECT_LT(left.x + about->PreferredSize().x * scale, right.x + right.width - caption->PreferredSize().x * scale)
      << about->GetText() << " | " << caption->GetText();
}

// 1440 x 1080 is the 4:3 shape and 600 x 600 the square window; in the second the canvas is also
// scaled down, so the half-pixel allowance is put to use.
INSTANTIATE_TEST_SUITE_P(Sizes, NarrowScreenPopupTest, ::testing::Values(PixelSize{1440, 1080}, PixelSize{600, 600}),
                         ScreenshotSizeName{});

}  // namespace
}  // namespace kw::test
