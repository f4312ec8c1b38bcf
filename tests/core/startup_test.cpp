/*
 * Runs the game's start over the real content, from the startup scene to the tutorial or the main
 * menu. Each test sets the stored preferences first, since they decide both the target scene and
 * whether the terms prompt pauses the game, then loads the startup scene and steps the harness
 * until the scene changes. Further tests cover a damaged save, preparations that hold the loading
 * screen, and what is painted and shown on a real software surface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "audio/audio_manager.h"
#include "battle/game_content.h"
#include "core/bootstrapper.h"
#include "core/game_manager.h"
#include "core/save_manager.h"
#include "harness/game_harness.h"
#include "menus/menu_art.h"
#include "platform/core/scene_manager.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/atlas_scale.h"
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
    // Moved into the fixture before the scenes are registered, so the reference they are given
    // stays valid for the whole test.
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
    // Any value above 0 counts as completed, as the 7 shows, and an absent key reads like 0.
    const char* scene;
  } cases[] = {{-1, "Tutorial"}, {0, "Tutorial"}, {1, "MainMenu"}, {7, "MainMenu"}};
  for (const auto& c : cases) {
    // Each case starts from a harness of its own, for which the scenes have to be registered
    // again.
    GameHarness fresh;
    RegisterGameScenes(*content);
    // With the terms accepted, no prompt pauses the game during the start.
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
    if (c.tutorialCompleted >= 0) PlayerPrefs::SetInt("TutorialCompleted", c.tutorialCompleted);
    fresh.LoadScene(StartupSceneName);
    EXPECT_TRUE(fresh.RunUntil([&] { return SceneManager::ActiveSceneName() == c.scene; }, 3)) << c.scene;
  }
}

TEST_F(StartupTest, SceneWaitsForTheMinimumLoadDurationAndManagersPersist) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  Start();
  // At 0.8 s the minimum of one second still holds the scene back; at 1.2 s it has passed.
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
  // The prompt has set the time scale to 0, so a wait measured in scaled time would never end. The
  // minimum has to be counted in unscaled time.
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
  // Nothing usable came from the broken file, so the currency has its starting value.
  EXPECT_EQ(GameManager::Instance->SpecialCurrencyAmount(), 0);
  GameManager::Instance->SetSpecialCurrencyAmount(12);
  SaveManager::Instance->Save();
  auto text = Storage::ReadAllText(path);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"SpecialCurrencyAmount\": 12"), std::string::npos);
  // The save replaced the main file, while the broken text survives in the copy beside it.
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

namespace kw {
namespace {

TEST_F(StartupTest, PreparationsBeginBehindTheLoadingScreenAndTheSceneWaitsForThemButNotForever) {
  // Runs once with a preparation that becomes ready and once with one that never does, to cover
  // both ways out of the wait.
  for (const bool everReady : {true, false}) {
    GameHarness fresh;
    RegisterGameScenes(*content);
    PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
    fresh.LoadScene(StartupSceneName);
    Bootstrapper* bootstrapper = FindObjectOfType<Bootstrapper>();
    ASSERT_NE(bootstrapper, nullptr);
    bootstrapper->SetMinLoadDuration(0.5f);
    std::vector<std::string> begun;
    bool ready = false;
    // The first function starts the work and is told the scene to come; the second is asked
    // whether it is done. Both refer to locals of this pass.
    bootstrapper->AddPreparation([&](const std::string& scene) { begun.push_back(scene); }, [&] { return ready; });
    LogCapture log;

    fresh.Step();  // the loading screen's first frame: the screen's scale is known after it
    EXPECT_TRUE(begun.empty());
    fresh.Step();
    EXPECT_EQ(begun, std::vector<std::string>{"Tutorial"});
    fresh.RunFor(0.6);
    EXPECT_EQ(SceneManager::ActiveSceneName(), StartupSceneName) << "waits past the minimum";
    if (everReady) {
      ready = true;
      fresh.Step(2);
    } else {
      // The limit is counted from the end of the 0.5 s minimum. The 0.6 s already run are about
      // 0.1 s into it, so this reaches 0.2 s short of the limit, and the next 0.3 s pass it.
      fresh.RunFor(Bootstrapper::MaxPrepareWait - 0.3);
      EXPECT_EQ(SceneManager::ActiveSceneName(), StartupSceneName);
      fresh.RunFor(0.3);
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Tutorial") << everReady;
    EXPECT_EQ(begun.size(), 1u);
    // Giving up on a preparation is logged, so the message must appear exactly when it was never
    // ready.
    EXPECT_EQ(log.Text().find("was not ready") == std::string::npos, everReady) << log.Text();
  }
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

// Painting threads are real threads: give them wall-clock time between frames.
void StepSlowly(GameHarness& h, int frames) {
  for (int i = 0; i < frames; ++i) {
    h.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
}

TEST_F(StartupTest, TheTitlesArtIsPaintedBehindTheLoadingScreenAtTheCanvasScale) {
  PlayerPrefs::SetInt("TermsOfServiceAcceptedStatus", 1);
  PlayerPrefs::SetInt(GameManager::TutorialCompletedKey, 1);
  SdlSurfaceDevice screen({640, 360});
  h.engine().System<RenderSystem>().SetDevice(&screen);
  AtlasScale::SetBackgroundRepaint(true);  // as in the window
  Start();
  // The time limit turns a start that hangs into a failed check below and not an endless loop.
  while (SceneManager::ActiveSceneName() != GameManager::MainMenuSceneName && Time::UnscaledTime() < 5)
    StepSlowly(h, 1);
  ASSERT_EQ(SceneManager::ActiveSceneName(), GameManager::MainMenuSceneName);
  const int paintedBefore = AtlasScale::Statistics().spritesPainted;
  h.Step();  // the title's first frame
  // An unchanged count means the title's sprites were already painted before its first frame, so
  // that frame has no painting to wait for.
  EXPECT_EQ(AtlasScale::Statistics().spritesPainted, paintedBefore) << "painted on the title's first frame";
  AtlasScale::SetBackgroundRepaint(false);
  // The surface is a local and goes before the harness does, so the renderer must let go of it
  // here.
  h.engine().System<RenderSystem>().SetDevice(nullptr);

  // Painted for the canvas (a third of the reference height here), not for the world's camera.
  const Sprite front = TitleSprite(menu_art::TitleFront);
  ASSERT_TRUE(front);
  const SpriteSlot* slot = front.Resolve();
  ASSERT_NE(slot, nullptr);
  // The scale is 360 / 1080, a third, so a sprite 300 wide should take 100 pixels. One pixel
  // either way is allowed for rounding.
  EXPECT_NEAR(slot->rect.width, front.size.width * 360.0 / 1080.0, 1.0);
  EXPECT_NEAR(slot->rect.height, front.size.height * 360.0 / 1080.0, 1.0);
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

// The spread of grey levels over a strip of the screen, 0..1: about 0 on a plain fill.
double GreySpread(const SdlSurfaceDevice& screen, int width, int top, int bottom) {
  // Gives the standard deviation, as the root of the mean square less the squared mean. Half black
  // and half white has mean 0.5 and mean square 0.5, so sqrt(0.5 - 0.25) = 0.5. The row at bottom
  // is not included, and the strip must hold at least one pixel, as the sums are divided by the
  // count.
  double sum = 0, sumSquares = 0;
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < width; ++x) {
      const Color32 c = screen.PixelAt(x, y);
      const double grey = (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0;
      sum += grey;
      sumSquares += grey * grey;
      ++n;
    }
  const double mean = sum / n;
  // For a plain fill, rounding can leave the difference slightly below zero, whose root would be
  // NaN, so it is held at 0.
  return std::sqrt(std::max(0.0, sumSquares / n - mean * mean));
}

// A first start shows the terms over the title's picture, not over a bare screen, whatever loads
// below it.
TEST_F(StartupTest, TheTermsPromptOfAFirstStartStandsOverTheTitlesPicture) {
  SdlSurfaceDevice screen({640, 360});
  h.engine().System<RenderSystem>().SetDevice(&screen);
  Start();
  ASSERT_TRUE(h.RunUntil([] { return SceneManager::ActiveSceneName() == "Tutorial"; }, 3));
  h.Step();
  ASSERT_TRUE(GameManager::Instance->TermsOfServicePopup()->ActiveSelf());
  // Looks at the top 45 rows only, clear of the panel, where a bare screen would give a spread
  // near 0.
  EXPECT_GT(GreySpread(screen, 640, 0, 360 / 8), 0.03) << "above the prompt's panel";
  h.engine().System<RenderSystem>().SetDevice(nullptr);
}

}  // namespace
}  // namespace kw
