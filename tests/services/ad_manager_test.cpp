// The advert manager over a scripted service: configuration and initialisation, every way a
// show can fail, the three events, time and audio around a viewing, the camera, and listeners
// of their own placements.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_run.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "platform/ui/ui_factory.h"
#include "services/ad_manager.h"
#include "services/scripted_ad_service.h"
#include "util/toast_ui.h"
#include "world/camera_controller.h"

namespace kw {
namespace {

// Drives an AdManager through a ScriptedAdService whose answers and events the tests raise by
// hand, then checks recorded calls, the global time scale, the audio listener's pause and the
// failure toast. AdRig builds the scene, the manager and the toast, and turns the manager's events
// into strings in `heard`, so one vector comparison checks content and order together. A
// successful show needs the terms accepted, initialisation finished and an advert loaded, which
// Ready does in that order; Watch then plays one viewing from show to close.
constexpr const char* FieldScene = "AdTestField";

// The manager on a persistent object with a scripted service and its failure toast; what its
// events said is written into `heard` as "opened:P", "rewarded:P", "closed:WATCHED:P".
struct AdRig {
  GameHarness h;
  test::ScriptedAdService* service = nullptr;
  AdManager* ads = nullptr;
  ToastUI* toast = nullptr;
  std::vector<std::string> heard;
  // Declared after `heard`, so it is destroyed first and the lambdas are disconnected before the
  // vector they write into goes.
  ConnectionSet listening;

  AdRig() {
    SceneManager::RegisterScene(FieldScene, [] {});
    h.LoadScene(FieldScene);
    GameObject& go = CreateObject("Managers");
    // The camera test loads the main menu after the rig is built, so the manager has to survive a
    // scene change; the toast's canvas persists for the same reason.
    go.AddComponent<PersistAcrossScenes>();
    auto owned = std::make_unique<test::ScriptedAdService>();
    // Taken before the move below: the manager receives ownership, and this plain pointer is how
    // the tests still reach the service.
    service = owned.get();
    ads = &go.AddComponent<AdManager>(std::move(owned));
    GameObject& canvas = ui::CreateCanvas("Toasts");
    canvas.AddComponent<PersistAcrossScenes>();
    toast = &CreateToast("ShowAdFailedToast", canvas.transform(), AdManager::ShowAdFailedMessage, {600, 100}, 200);
    ads->SetShowAdFailedToast(*toast);
    listening += ads->OnAdOpened.Subscribe([this](const std::string& p) { heard.push_back("opened:" + p); });
    listening += ads->OnRewardAdEarnedSuccessful.Subscribe([this](const std::string& p) { heard.push_back("rewarded:" + p); });
    listening += ads->OnAdClosed.Subscribe([this](bool watched, const std::string& p) {
      heard.push_back(std::string("closed:") + (watched ? "1:" : "0:") + p);
    });
  }

  // Terms accepted, the service up and an advert loaded.
  void Ready() {
    ads->TermsOfServiceAccepted();
    ads->Initialize();
    // A successful answer makes the manager request its first advert, so `loads` stands at 1 after
    // Ready. The scripted Load just counts, hence `loaded` is set by hand.
    service->FinishInit(true);
    service->loaded = true;
  }
  // A viewing as the service reports one, to the end or abandoned.
  void Watch(const std::string& placement, bool toTheEnd) {
    // The scripted Show clears this flag, so each viewing has to set it again or a second Watch
    // would end in the failure toast.
    service->loaded = true;
    ads->ShowRewardedAds(placement);
    service->OnOpened.Invoke();
    // The reward comes before the close because the manager reports at closing whether the advert
    // was watched.
    if (toTheEnd) service->OnRewardEarned.Invoke();
    service->OnClosed.Invoke();
  }
  bool ToastShown() const { return toast->gameObject().ActiveSelf(); }
};

TEST(AdManager, ConfiguresTheServiceThenInitialisesItOnceAndLoadsWhenItIsUp) {
  AdRig rig;
  EXPECT_FALSE(rig.service->privacyDialog);  // off as soon as the manager wakes
  EXPECT_FALSE(rig.service->privacySet);
  rig.ads->TermsOfServiceAccepted();
  EXPECT_TRUE(rig.service->privacy.consentGiven);
  EXPECT_FALSE(rig.service->privacy.ageRestricted);
  EXPECT_FALSE(rig.service->privacy.optedOutOfDataSale);

  rig.ads->Initialize();
  rig.ads->Initialize();
  EXPECT_EQ(rig.service->initializeCalls, 1);
  // The scripted service starts with the opposite values, retry off and pausing on, so these two
  // checks pass only if the manager really set them.
  EXPECT_TRUE(rig.service->automaticRetry);
  EXPECT_FALSE(rig.service->pausesGame);
  EXPECT_EQ(rig.service->loads, 0);  // not before the service says it is up
  rig.service->FinishInit(true);
  EXPECT_TRUE(rig.ads->IsServiceReady());
  EXPECT_EQ(rig.service->loads, 1);
  EXPECT_FALSE(rig.ads->IsRewardedAdReady());
  rig.service->loaded = true;
  EXPECT_TRUE(rig.ads->IsRewardedAdReady());
}

TEST(AdManager, EveryFailedShowGivesTheToastAndNoRewardAndLoadsAgainWhenItCan) {
  struct Case {
    const char* name;
    void (*setUp)(AdRig&);
    bool openFails;  // the service takes the show, then reports it could not open
    // 0 where the service never came up. 2 where it did: the load after initialisation plus a
    // fresh request after the failed show.
    int loadsAfter;
  } cases[] = {
      {"terms not accepted", [](AdRig&) {}, false, 0},
      {"initialisation failed",
       [](AdRig& r) {
         r.ads->Initialize();
         r.service->FinishInit(false, "no network");
         r.service->loaded = true;  // whatever the service says, no advert is shown
       },
       false, 0},
      {"nothing loaded",
       [](AdRig& r) {
         r.Ready();
         r.service->loaded = false;
       },
       false, 2},
      {"open failed", [](AdRig& r) { r.Ready(); }, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdRig rig;
    c.setUp(rig);
    rig.ads->ShowRewardedAds(AdManager::LevelCoinsPlacement);
    if (c.openFails) {
      EXPECT_EQ(rig.service->shown.size(), 1u);
      // Handing the show to the service is not yet a failure, so the toast has to wait for
      // OnOpenFailed.
      EXPECT_FALSE(rig.ToastShown());
      rig.service->OnOpenFailed.Invoke("no fill");
    } else {
      EXPECT_TRUE(rig.service->shown.empty());
    }
    EXPECT_TRUE(rig.ToastShown());
    EXPECT_EQ(rig.service->loads, c.loadsAfter);
    EXPECT_TRUE(rig.heard.empty());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(AudioListener::Pause());
  }
}

TEST(AdManager, AWatchedAdvertRewardsThenClosesAndKeepsTimeFrozenUntilResume) {
  AdRig rig;
  rig.Ready();
  rig.ads->ShowRewardedAds(AdManager::LevelSpecialCurrencyPlacement);
  ASSERT_EQ(rig.service->shown, std::vector<std::string>{AdManager::LevelSpecialCurrencyPlacement});
  rig.service->OnOpened.Invoke();
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(AudioListener::Pause());
  EXPECT_TRUE(rig.ads->IsShowingAd());
  rig.service->OnRewardEarned.Invoke();
  rig.service->OnClosed.Invoke();
  const std::string p = AdManager::LevelSpecialCurrencyPlacement;
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"opened:" + p, "rewarded:" + p, "closed:1:" + p}));
  EXPECT_EQ(Time::TimeScale(), 0);  // until the reward pop-up is confirmed
  EXPECT_FALSE(AudioListener::Pause());
  EXPECT_FALSE(rig.ads->IsShowingAd());
  // One load after initialisation and one more by the time this viewing has closed.
  EXPECT_EQ(rig.service->loads, 2);  // the next advert is on its way
  rig.ads->Resume();
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST(AdManager, AnAdvertClosedEarlyResumesAtOnceAndRewardsNothing) {
  AdRig rig;
  rig.Ready();
  rig.Watch(AdManager::IAPCoinsPlacement, true);
  // The first viewing was watched to the end and left time frozen, so without this the time scale
  // of 1 expected below could not be put down to the early close.
  rig.ads->Resume();
  rig.heard.clear();
  // The earlier reward does not carry over to the next viewing.
  rig.Watch(AdManager::LevelCoinsPlacement, false);
  const std::string p = AdManager::LevelCoinsPlacement;
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"opened:" + p, "closed:0:" + p}));
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_FALSE(AudioListener::Pause());
  // One load from initialisation and one for each of the two viewings.
  EXPECT_EQ(rig.service->loads, 3);
}

TEST(AdManager, AnAdvertWatchedFromAPausedScreenLeavesItPaused) {
  // The early close is the telling case for time: it would otherwise set the scale back to 1 at
  // once, whereas a watched advert stays frozen anyway.
  for (bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd ? "watched" : "closed early");
    AdRig rig;
    rig.Ready();
    rig.ads->Pause();  // as the victory pop-up holds the battle
    rig.Watch(AdManager::LevelSpecialCurrencyHardModePlacement, toTheEnd);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(AudioListener::Pause());
  }
}

TEST(AdManager, ShowingStopsTheBattleCameraOutsideTheMainMenuOnly) {
  GameRun run;
  SceneManager::RegisterScene(GameManager::MainMenuSceneName, [] {});
  for (bool inMenu : {false, true}) {
    SCOPED_TRACE(inMenu ? "main menu" : "level");
    AdRig rig;
    rig.Ready();
    if (inMenu) rig.h.LoadScene(GameManager::MainMenuSceneName);
    // Created after the scene change, so the camera belongs to whichever scene this pass tests.
    GameObject& cam = CreateObject("Main Camera");
    cam.AddComponent<Camera>();
    auto& controller = cam.AddComponent<CameraController>();
    controller.Velocity = 3;
    // OnOpened is not raised here, so the camera must already stop when the show is requested.
    rig.ads->ShowRewardedAds(AdManager::LevelCoinsPlacement);
    EXPECT_EQ(rig.service->shown.size(), 1u);
    EXPECT_EQ(controller.Velocity, inMenu ? 3 : 0);
  }
}

TEST(AdManager, ListenersHearOnlyTheirOwnPlacementsUntilTheirConnectionsEnd) {
  AdRig rig;
  rig.Ready();
  std::vector<std::string> mine;
  // Held by pointer so that the test can end the connections midway while `mine` lives on to show
  // that nothing more arrives.
  auto set = std::make_unique<ConnectionSet>();
  rig.ads->ListenTo({AdManager::LevelCoinsPlacement, AdManager::LevelCoinsHardModePlacement},
                    {.rewarded = [&](const std::string& p) { mine.push_back("rewarded:" + p); },
                     .closed = [&](bool watched, const std::string& p) {
                       mine.push_back(std::string("closed:") + (watched ? "1:" : "0:") + p);
                     }},
                    *set);
  rig.Watch(AdManager::LevelSpecialCurrencyPlacement, true);
  EXPECT_TRUE(mine.empty());
  rig.Watch(AdManager::LevelCoinsHardModePlacement, true);
  rig.Watch(AdManager::LevelCoinsPlacement, false);
  // The viewing of the unlisted placement left no entry, and no "opened" appears because no such
  // handler was given. The spelled-out names also pin the values of the placement constants.
  EXPECT_EQ(mine, (std::vector<std::string>{"rewarded:levelCoinsHardModePlacement", "closed:1:levelCoinsHardModePlacement",
                                            "closed:0:levelCoinsPlacement"}));
  set.reset();
  rig.Watch(AdManager::LevelCoinsPlacement, true);
  EXPECT_EQ(mine.size(), 3u);
}

}  // namespace
}  // namespace kw
