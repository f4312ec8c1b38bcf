/*
 * Checks when scene loads and pointer input take effect, with frames driven by hand through the
 * harness. A request is made first, then `Step` runs the frame that applies it, so assertions
 * placed before and after a step see different states. Each test builds its own harness before
 * touching scenes or input.
 */
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"

namespace kw {
namespace {

struct Marker : Component {};

TEST(SceneManager, LoadReplacesTheSceneBetweenFramesAndKeepsPersistentObjects) {
  GameHarness h;
  SceneManager::RegisterScene("TestA", [] { CreateObject("a-thing").AddComponent<Marker>(); });
  SceneManager::RegisterScene("TestB", [] { CreateObject("b-thing").AddComponent<Marker>(); });
  std::vector<std::pair<std::string, std::string>> changes;
  // The lambda writes to `changes` by reference; `changes` is declared first and so outlives the
  // connection.
  ScopedConnection c = SceneManager::OnActiveSceneChanged().Subscribe(
      [&](std::string from, std::string to) { changes.emplace_back(from, to); });
  h.LoadScene("TestA");
  GameObject& keeper = CreateObject("keeper");
  DontDestroyOnLoad(keeper);
  Ref<GameObject> keep = keeper;
  h.RunFor(0.5);
  EXPECT_GT(Time::TimeSinceLevelLoad(), 0.4);
  SceneManager::LoadScene("TestB");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestA");  // not before the frame ends
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestB");
  EXPECT_TRUE(keep);
  // The keeper survives but carries no Marker, so a count of one proves that a-thing went with its
  // scene.
  auto markers = FindObjectsOfType<Marker>();
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0]->gameObject().Name(), "b-thing");
  EXPECT_LT(Time::TimeSinceLevelLoad(), 0.05);
  // Only the last entry is compared, so whatever the first load reported does not matter.
  EXPECT_EQ(changes.back(), std::make_pair(std::string("TestA"), std::string("TestB")));
}

TEST(SceneManager, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  GameHarness h;
  SceneManager::RegisterScene("TestC", [] { CreateObject("c"); });
  auto op = SceneManager::LoadSceneAsync("TestC");
  op->SetAllowSceneActivation(false);
  // Several frames pass, so the load is held by the flag and not by lack of time.
  h.Step(5);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_NE(SceneManager::ActiveSceneName(), "TestC");
  op->SetAllowSceneActivation(true);
  h.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestC");
}

TEST(Input, PointerPressHeldReleaseAcrossFrames) {
  GameHarness h;
  h.Press({10, 20});
  h.Step();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
  h.DragTo({50, 20}, 4);
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  h.Release();
  h.Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vector2(50, 20));
}

}  // namespace
}  // namespace kw
