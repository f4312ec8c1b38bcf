// The desktop's house advert: loads and their retries, a viewing in real time with the game
// paused, the reward only at the end, the close button, the start-up wiring before and after
// the terms, and which campaign the poster shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/game_content.h"
#include "content/campaign_data.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "menus/house_ad_service.h"
#include "platform/core/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "scenes/game_scenes.h"
#include "services/ad_manager.h"

namespace kw {
namespace {

// The timings the tests count with: a load answers after 0.5 s, and a viewing needs 5 s to pay.
const HouseAdSettings Quick{.fill = true, .loadSeconds = 0.5f, .retrySeconds = 10, .advertSeconds = 5};
// A fixed campaign, so these tests need no game content or progress to choose a poster.
const HouseAdCampaign Verenne{"verenne", "Republic of Verenne", HouseAdCampaign::Standing::Open};

// What the service raised, in order.
struct Recorder {
  std::vector<std::string> events;
  ConnectionSet connections;
  // The handlers capture this, so a Recorder has to stay where it was built. The tests declare it
  // after the service, so it also goes first.
  explicit Recorder(RewardedAdService& s) {
    connections += s.OnLoaded.Subscribe([this] { events.push_back("loaded"); });
    connections += s.OnLoadFailed.Subscribe([this](const std::string& e) { events.push_back("load failed: " + e); });
    connections += s.OnOpened.Subscribe([this] { events.push_back("opened"); });
    connections += s.OnOpenFailed.Subscribe([this](const std::string& e) { events.push_back("open failed: " + e); });
    connections += s.OnRewardEarned.Subscribe([this] { events.push_back("rewarded"); });
    connections += s.OnClosed.Subscribe([this] { events.push_back("closed"); });
  }
};

// The two updates after Load add up to 0.4 s and then 0.6 s, one on each side of the 0.5 s delay.
TEST(HouseAdService, AnswersInitialiseAndLoadFromLaterUpdatesAfterTheLoadDelay) {
  HouseAdService service(Quick, [] { return Verenne; });
  Recorder rec(service);
  bool initialised = false;
  service.Initialize([&](bool ok, const std::string&) { initialised = ok; });
  EXPECT_FALSE(initialised);  // never from inside the call
  service.Update(0);
  EXPECT_TRUE(initialised);
  service.Load();
  service.Update(0.4f);
  EXPECT_FALSE(service.IsLoaded());
  service.Update(0.2f);
  EXPECT_TRUE(service.IsLoaded());
  EXPECT_EQ(rec.events, std::vector<std::string>{"loaded"});
}

// Each case simulates 30 s as 300 updates of 0.1 s. With retry, a failure at 0.5 s is followed by
// a 10 s wait and another 0.5 s load, giving failures at about 0.5, 11 and 21.5 s; the next would
// come at 32 s, after the loop ends.
TEST(HouseAdService, WithoutFillLoadsFailAndAreRetriedOnlyWhenAutomaticRetryIsOn) {
  struct Case {
    bool fill, initialise, retry;
    std::string error;
    int failuresIn30s;  // the first at 0.5 s, then every 10.5 s with retry
  } cases[] = {
      {false, true, true, "no fill", 3},
      {false, true, false, "no fill", 1},
      {true, false, true, "not initialised", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error + (c.retry ? ", retry" : ", no retry"));
    HouseAdSettings settings = Quick;
    settings.fill = c.fill;
    HouseAdService service(settings, [] { return Verenne; });
    Recorder rec(service);
    service.SetAutomaticRetry(c.retry);
    // The third case leaves this out: although fill is on, its loads fail with the other error.
    if (c.initialise) service.Initialize([](bool, const std::string&) {});
    service.Update(0);
    service.Load();
    for (int i = 0; i < 300; ++i) service.Update(0.1f);
    EXPECT_EQ(rec.events, std::vector<std::string>(c.failuresIn30s, "load failed: " + c.error));
    EXPECT_FALSE(service.IsLoaded());
  }
}

// The manager with a house advert, on a 1920 x 1080 output, with a listener that pays a reward
// for its placement the way a reward pop-up would.
struct HouseAdRig {
  // Declared first, so the engine exists before the constructor body creates objects in it, and is
  // destroyed after the other members.
  GameHarness h;
  AdManager* ads = nullptr;
  HouseAdService* service = nullptr;
  int payments = 0;
  std::vector<std::string> closes;
  ConnectionSet listening;

  HouseAdRig() {
    // ClickClose presses a fixed point, (1808, 78), which is only right for this output size.
    h.engine().System<RenderSystem>().SetDefaultOutputSize({1920, 1080});
    auto owned = std::make_unique<HouseAdService>(Quick, [] { return Verenne; });
    // Taken before the move: the manager owns the service from the next line on, and this pointer
    // only observes it.
    service = owned.get();
    ads = &CreateObject("Managers").AddComponent<AdManager>(std::move(owned));
    ads->ListenTo({AdManager::LevelCoinsPlacement},
                  {.rewarded = [this](const std::string&) { ++payments; },
                   .closed = [this](bool watched, const std::string&) { closes.push_back(watched ? "watched" : "early"); }},
                  listening);
    ads->TermsOfServiceAccepted();
    ads->Initialize();
  }
  bool WaitForAdvert() {
    // Two seconds leave ample room for the 0.5 s load.
    return h.RunUntil([this] { return ads->IsRewardedAdReady(); }, 2);
  }
  // The close button, pressed and released with the pointer where it is drawn.
  void ClickClose() { h.Click({1920 - 112, 78}); }
  // Dereferences the service's screen unchecked; the tests call it only after a show.
  HouseAdScreen& Screen() const { return *service->Screen(); }
};

// Follows one viewing to its end and a second one that is cut short. The harness counts frames and
// not game time, so RunFor still advances the advert while the time scale is 0.
TEST(HouseAdService, AViewingRunsInRealTimeWhileTheGameIsPausedAndPaysOnlyWhenItRanToTheEnd) {
  HouseAdRig rig;
  ASSERT_TRUE(rig.WaitForAdvert());
  rig.ads->ShowRewardedAds(AdManager::LevelCoinsPlacement);
  EXPECT_TRUE(rig.Screen().gameObject().ActiveSelf());
  EXPECT_EQ(rig.Screen().Campaign().name, "Republic of Verenne");
  rig.h.Step();
  EXPECT_EQ(Time::TimeScale(), 0);
  rig.h.RunFor(4.5);
  EXPECT_EQ(rig.payments, 0);
  // One frame plus 4.5 s is 271 frames, about 4.52 s, which leaves 0.48 s; the tolerance covers
  // the odd frame.
  EXPECT_NEAR(rig.Screen().SecondsLeft(), 0.5, 0.05);
  // Another 36 frames bring the viewing to about 5.1 s, past the 5 s it has to run.
  rig.h.RunFor(0.6);
  EXPECT_EQ(rig.payments, 1);
  rig.h.RunFor(2);  // the finished advert waits for its close
  EXPECT_TRUE(rig.Screen().gameObject().ActiveSelf());
  rig.ClickClose();
  EXPECT_FALSE(rig.Screen().gameObject().ActiveSelf());
  EXPECT_EQ(rig.closes, std::vector<std::string>{"watched"});
  // Still one: closing a finished advert must not pay a second time.
  EXPECT_EQ(rig.payments, 1);
  EXPECT_EQ(Time::TimeScale(), 0);  // the reward pop-up resumes
  rig.ads->Resume();

  // The next one loads by itself; closed after two seconds it pays nothing and time runs again.
  ASSERT_TRUE(rig.WaitForAdvert());
  // Stopped after 2 of the 5 seconds, so the payment count stays at the first viewing's 1.
  rig.ads->ShowRewardedAds(AdManager::LevelCoinsPlacement);
  rig.h.RunFor(2);
  rig.ClickClose();
  EXPECT_EQ(rig.closes, (std::vector<std::string>{"watched", "early"}));
  EXPECT_EQ(rig.payments, 1);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST(HouseAdService, ASecondShowWhileAnAdvertIsUpFailsToOpen) {
  HouseAdRig rig;
  ASSERT_TRUE(rig.WaitForAdvert());
  // Attached once the advert is ready, so the earlier load is not among the recorded events.
  Recorder rec(*rig.service);
  // Both shows come before the frame, so the second meets an advert that is already up; the
  // placement stays that of the first.
  rig.service->Show("a");
  rig.service->Show("b");
  rig.h.Step();
  EXPECT_EQ(rec.events, (std::vector<std::string>{"opened", "open failed: an advert is already showing"}));
  EXPECT_EQ(rig.service->ShownPlacement(), "a");
}

// Tests against the real game content and scenes. The catalogue is loaded once and shared, while
// each test gets its own harness.
struct HouseAdStartupTest : ::testing::Test {
  static std::unique_ptr<ContentCatalog>& Content() {
    // A static local runs its initialiser on first use only, so a load error is reported here
    // once; the assertion in SetUp then stops each test that finds no catalogue.
    static std::unique_ptr<ContentCatalog> content = [] {
      auto loaded = LoadGameContent();
      EXPECT_TRUE(loaded) << loaded.Error;
      return std::move(loaded.Catalog);
    }();
    return content;
  }
  GameHarness h;
  void SetUp() override {
    ASSERT_TRUE(Content());
    // Needed for every test, before its LoadScene: the harness keeps the registries, so registered
    // scenes go with it.
    RegisterGameScenes(*Content());
  }
};

// The same placement is shown twice, with the acceptance of the terms between: first the toast
// appears and no advert screen exists, then exactly one screen does.
TEST_F(HouseAdStartupTest, BeforeTheTermsEveryShowGivesTheToastAfterThemTheHouseAdvertPlays) {
  h.LoadScene(StartupSceneName);
  h.Step();
  // Read only after the start-up scene has loaded and run a frame, since the scene brings the
  // manager.
  AdManager& ads = *AdManager::Instance;
  ToastUI* toast = ads.ShowAdFailedToast();
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(toast->gameObject().ActiveSelf());
  h.RunFor(1);
  ads.ShowRewardedAds(AdManager::IAPCoinsPlacement);
  EXPECT_TRUE(toast->gameObject().ActiveSelf());
  EXPECT_TRUE(FindObjectsOfType<HouseAdScreen>().empty());
  // The toast runs in real time under the prompt's pause and hides itself.
  EXPECT_TRUE(h.RunUntil([&] { return !toast->gameObject().ActiveSelf(); }, toast->Length() + 0.5));

  GameManager::Instance->OnClickTermsOfServiceAccept();
  ASSERT_TRUE(h.RunUntil([&] { return ads.IsRewardedAdReady(); }, 2));
  ads.ShowRewardedAds(AdManager::IAPCoinsPlacement);
  h.Step();
  ASSERT_EQ(FindObjectsOfType<HouseAdScreen>().size(), 1u);
  EXPECT_TRUE(ads.IsShowingAd());
}

// The selected campaign must never be advertised, and each of the others has to turn up. The
// standings are then checked separately, one campaign at a time.
TEST_F(HouseAdStartupTest, PostersShowTheOtherCampaignsInTurnWithTheirStanding) {
  h.LoadScene(StartupSceneName);
  GameManager& game = *GameManager::Instance;
  const auto& campaigns = game.Campaigns();
  ASSERT_GE(campaigns.size(), 3u);
  game.SelectedCampaign = campaigns[0];
  std::vector<std::string> seen;
  // Two draws per campaign, so four campaigns give eight posters for the three that may appear,
  // enough for the turn to come round wherever it starts.
  for (size_t i = 0; i < 2 * campaigns.size(); ++i) {
    HouseAdCampaign c = HouseAdService::NextGameCampaign();
    EXPECT_NE(c.name, campaigns[0]->Name());
    seen.push_back(c.country);
  }
  // Starts at 1 because campaign 0 is the selected one, which the loop above rules out.
  for (size_t i = 1; i < campaigns.size(); ++i) {
    const std::string country = HouseAdService::CampaignOf(*campaigns[i]).country;
    EXPECT_NE(std::find(seen.begin(), seen.end(), country), seen.end()) << country;
  }
  using S = HouseAdCampaign::Standing;
  // One campaign is open from the start, two wait to be unlocked and one is only announced.
  const struct {
    const char* id;
    S standing;
  } shipped[] = {{"aldmark", S::Open}, {"verenne", S::Locked}, {"liria", S::Locked}, {"varosk", S::ComingSoon}};
  for (const auto& c : shipped) {
    const HouseAdCampaign poster = HouseAdService::CampaignOf(*Content()->FindCampaign(c.id));
    EXPECT_EQ(poster.country, c.id);
    EXPECT_EQ(poster.standing, c.standing) << c.id;
  }
}

}  // namespace
}  // namespace kw
