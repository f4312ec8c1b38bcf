#include <gtest/gtest.h>

#include "battle/game_content.h"
#include "core/game_manager.h"
#include "harness/game_harness.h"
#include "platform/core/scene_manager.h"
#include "platform/device/device_services.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/storage/player_prefs.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "scenes/terms_prompt.h"
#include "util/toast_ui.h"

namespace kw {
namespace {

// Plays the flow through the real screens with the pointer, at 1920 x 1080 (canvas units are pixels).
struct SceneFlowTest : ::testing::Test {
  GameHarness h;
  std::unique_ptr<ContentCatalog> content;
  void SetUp() override {
    h.engine().System<RenderSystem>().SetDefaultOutputSize({1920, 1080});
    auto loaded = LoadGameContent();
    ASSERT_TRUE(loaded) << loaded.Error;
    content = std::move(loaded.Catalog);
    RegisterGameScenes(*content);
  }
  // The screen centre of the active button with this label, tapped apart from the tap before it
  // (a menu change, like a scene change, takes a quick second press for the first's double).
  bool ClickButton(const std::string& label) {
    for (ui::Button* b : FindObjectsOfType<ui::Button>()) {
      if (b->gameObject().Name() != label) continue;
      h.RunFor(ui::EventSystem::SceneChangeClickGuard);
      Vector2 corners[4];
      b->GetComponent<ui::RectTransform>()->GetWorldCorners(corners);
      Vector2 centre = (corners[0] + corners[2]) * 0.5f;
      h.Click({centre.x, 1080 - centre.y});
      h.Step();
      return true;
    }
    return false;
  }
  // Until the scene is up and a player could tap it: taps sooner after the one that changed the
  // scene are taken for its double.
  bool WaitForScene(const std::string& name) {
    if (!h.RunUntil([&] { return SceneManager::ActiveSceneName() == name; }, 3)) return false;
    h.RunFor(ui::EventSystem::SceneChangeClickGuard);
    return true;
  }
};

TEST_F(SceneFlowTest, FirstStartPromptsForTheTermsThenRunsEndToEnd) {
  h.LoadScene(StartupSceneName);
  ASSERT_TRUE(WaitForScene("Tutorial"));
  EXPECT_EQ(Time::TimeScale(), 0);
  ASSERT_TRUE(ClickButton("Accept"));
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("TermsOfServiceAcceptedStatus"), 1);
  EXPECT_FALSE(GameManager::Instance->TermsOfServicePopup()->ActiveSelf());

  // The tutorial's first lesson comes once the terms are out of the way; it is played through
  // in its own tests, and only its win marks it done.
  EXPECT_TRUE(h.RunUntil([] { return Time::TimeScale() == 0; }, 5));
  EXPECT_FALSE(PlayerPrefs::HasKey(GameManager::TutorialCompletedKey));
  GameManager::Instance->LoadMainMenuScene();
  ASSERT_TRUE(WaitForScene("MainMenu"));
  ASSERT_TRUE(ClickButton("Campaign"));
  ASSERT_TRUE(ClickButton("Campaign Kingdom of Aldmark"));
  ASSERT_TRUE(ClickButton("PlayLevel"));
  ASSERT_TRUE(WaitForScene("Level"));
  EXPECT_NE(GameManager::Instance->SelectedLevel, nullptr);
  for (int page = 0; page < 10 && ClickButton("Briefing"); ++page) {
  }  // the level's briefing, a tap a page
  ASSERT_TRUE(ClickButton("Pause"));
  ASSERT_TRUE(ClickButton("Leave"));
  ASSERT_TRUE(ClickButton("ConfirmLeave"));
  ASSERT_TRUE(WaitForScene("MainMenu"));
  // Back where the level was chosen; then the way to the editor.
  ASSERT_TRUE(ClickButton("Back"));
  ASSERT_TRUE(ClickButton("Back"));
  ASSERT_TRUE(ClickButton("Sandbox"));
  ASSERT_TRUE(ClickButton("NewLevel"));
  ASSERT_TRUE(ClickButton("Start"));
  ASSERT_TRUE(WaitForScene("Sandbox"));
}

TEST_F(SceneFlowTest, ASecondStartLandsOnTheTitleMenu) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  PlayerPrefs::SetInt(GameManager::TutorialCompletedKey, 1);
  h.LoadScene(StartupSceneName);
  ASSERT_TRUE(WaitForScene("MainMenu"));
  h.Step();
  EXPECT_TRUE(ClickButton("Campaign"));
}

TEST_F(SceneFlowTest, ThePromptHoldsTheTutorialBelowIt) {
  h.LoadScene(StartupSceneName);
  ASSERT_TRUE(WaitForScene("Tutorial"));
  const double start = Time::Now();
  h.RunFor(5);
  EXPECT_EQ(Time::Now(), start);
  ASSERT_TRUE(ClickButton("Accept"));
  h.RunFor(1);
  EXPECT_GT(Time::Now(), start);
}

// Escape takes the sandbox's way back, as on every screen, but not from under the terms, and
// the tutorial has no way out but its end.
TEST_F(SceneFlowTest, EscapeLeavesTheSandboxButNeitherTheTutorialNorTheTermsPrompt) {
  auto escape = [this] {
    h.engine().Input().QueueKey(Key::Escape);
    h.Step(3);
  };
  h.LoadScene(StartupSceneName);
  ASSERT_TRUE(WaitForScene("Tutorial"));
  escape();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
  ASSERT_TRUE(ClickButton("Accept"));
  escape();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
  SceneManager::LoadScene(GameManager::SandboxSceneName);
  ASSERT_TRUE(WaitForScene(GameManager::SandboxSceneName));
  escape();
  EXPECT_TRUE(WaitForScene("MainMenu"));
}

// A machine with no browser: every link is refused by the system.
struct NoBrowser : DeviceServices {
  std::string Platform() const override { return "Linux"; }
  int SystemMemoryMB() const override { return 8000; }
  bool OpenUrl(const std::string&) override { return false; }
};

// The shown link toast's message, or "" when none shows.
std::string LinkToastMessage() {
  for (ToastUI* toast : FindObjectsOfType<ToastUI>())
    if (toast->gameObject().Name() == "LinkToast") return toast->gameObject().GetComponentInChildren<ui::Text>()->GetText();
  return "";
}

TEST_F(SceneFlowTest, ALinkNoBrowserOpensIsNamedInAToastOnThePromptAndInTheSettings) {
  DeviceServices::Install(std::make_unique<NoBrowser>());
  h.LoadScene(StartupSceneName);
  ASSERT_TRUE(WaitForScene("Tutorial"));
  EXPECT_EQ(LinkToastMessage(), "");
  ASSERT_TRUE(ClickButton("TermsLink"));
  EXPECT_NE(LinkToastMessage().find(TermsOfServiceLink), std::string::npos) << LinkToastMessage();
  ASSERT_TRUE(ClickButton("Accept"));
  GameManager::Instance->LoadMainMenuScene();
  ASSERT_TRUE(WaitForScene("MainMenu"));
  ASSERT_TRUE(ClickButton("Settings"));
  ASSERT_TRUE(ClickButton("Privacy policy"));
  EXPECT_NE(LinkToastMessage().find(PrivacyPolicyLink), std::string::npos) << LinkToastMessage();
  DeviceServices::Install(nullptr);
}

}  // namespace
}  // namespace kw
