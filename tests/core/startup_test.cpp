#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "content/game_content.h"
#include "core/bootstrapper.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "harness/game_harness.h"
#include "platform/core/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage.h"
#include "platform/time/time.h"
#include "scenes/game_scenes.h"

namespace kw {
namespace {

struct StartupTest : ::testing::Test {
  GameHarness h;
  std::unique_ptr<ContentCatalog> content;
  void SetUp() override {
    auto loaded = LoadGameContent();
    ASSERT_TRUE(loaded) << loaded.Error;
    content = std::move(loaded.Catalog);
    RegisterGameScenes(*content);
  }
  void Start() {
    h.LoadScene(StartupSceneName);
  }
};

TEST_F(StartupTest, TutorialUntilItIsCompletedThenTheMainMenu) {
  struct Case {
    int tutorialCompleted;  // -1: absent
    const char* scene;
  } cases[] = {{-1, "Tutorial"}, {0, "Tutorial"}, {1, "MainMenu"}, {7, "MainMenu"}};
  for (const auto& c : cases) {
    GameHarness fresh;
    RegisterGameScenes(*content);
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
    if (c.tutorialCompleted >= 0) PlayerPrefs::SetInt("TutorialCompleted", c.tutorialCompleted);
    fresh.LoadScene(StartupSceneName);
    EXPECT_TRUE(fresh.RunUntil([&] { return SceneManager::ActiveSceneName() == c.scene; }, 3)) << c.scene;
  }
}

TEST_F(StartupTest, SceneWaitsForTheMinimumLoadDurationAndManagersPersist) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  Start();
  h.RunFor(0.8);
  EXPECT_EQ(SceneManager::ActiveSceneName(), StartupSceneName);
  h.RunFor(0.4);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
  ASSERT_NE(GameManager::Instance, nullptr);
  ASSERT_NE(SaveManager::Instance, nullptr);
  ASSERT_NE(AudioManager::Instance, nullptr);
  EXPECT_TRUE(FindObjectsOfType<Bootstrapper>().empty());  // the loading screen went with its scene
}

TEST_F(StartupTest, UnderTheTermsPromptTheSceneStillLoadsAfterTheMinimumInRealTime) {
  Start();
  h.Step();
  EXPECT_EQ(Time::TimeScale(), 0);
  EXPECT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == "Tutorial"; }, 2));
  EXPECT_GE(Time::UnscaledTime(), 1.0);
  EXPECT_EQ(Time::TimeScale(), 0);  // still paused until accepted
  ASSERT_NE(GameManager::Instance->TermsOfServicePopup(), nullptr);
  EXPECT_TRUE(GameManager::Instance->TermsOfServicePopup()->ActiveSelf());
  GameManager::Instance->OnClickTermsOfServiceAccept();
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(StartupTest, ABrokenSaveIsLoggedTheGameStartsAndTheNextSaveReplacesIt) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  auto path = h.DataDir() / "KestrowanSave";
  ASSERT_TRUE(Storage::WriteAllTextAtomic(path, "{ this is not json"));
  Start();
  EXPECT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == "Tutorial"; }, 2));
  EXPECT_EQ(GameManager::Instance->SpecialCurrencyAmount(), 0);
  GameManager::Instance->SetSpecialCurrencyAmount(12);
  SaveManager::Instance->Save();
  auto text = Storage::ReadAllText(path);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"SpecialCurrencyAmount\": 12"), std::string::npos);
  EXPECT_EQ(Storage::ReadAllText(h.DataDir() / "KestrowanSave.broken"), "{ this is not json");
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

TEST_F(StartupTest, ALoadReadyAfterTheMinimumActivatesWithoutWaiting) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  Start();
  FindObjectOfType<Bootstrapper>()->SetMinLoadDuration(0);
  // The routine waits a frame, asks for the load, and the load holds one frame at 0.9.
  h.Step(4);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial");
}

}  // namespace
}  // namespace kw
