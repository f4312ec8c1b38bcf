/*
 * Tests how scenes and templates are registered, how one scene replaces another, and how pointer
 * state changes from frame to frame. Most tests build a GameHarness, register scenes as lambdas,
 * ask for a load or feed input, and then call Step so that the waiting work happens. Checks before
 * a Step pin down what must not have changed yet, and checks after it pin down the result. Marker
 * and Mortal are attached to objects so that a test can tell which ones survived and how often
 * each was torn down.
 */
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/core/object_templates.h"
#include "platform/core/registries.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"

namespace kw {
namespace {

struct Marker : Component {};

// Counts its OnDestroy, and on the way out asks for more destroys, as game code may.
class Mortal : public Component {
 public:
  // The counter is held by reference so that it can be read after the component is gone; it must
  // outlive the component.
  explicit Mortal(int& destroys) : _destroys(destroys) {}
  // Both start empty, which asks for no further destroy. A Ref also tests false once its target is
  // gone, so a target that died earlier is skipped.
  Ref<GameObject> destroyOnDisable, destroyOnDestroy;

 protected:
  void OnDisable() override {
    if (destroyOnDisable) Destroy(*destroyOnDisable);
  }
  void OnDestroy() override {
    ++_destroys;
    if (destroyOnDestroy) Destroy(*destroyOnDestroy);
  }

 private:
  int& _destroys;
};

// What a run registers goes with it: an inner run's scenes and templates are gone when it ends,
// and the outer run's are as they were.
TEST(Registries, ScenesAndTemplatesLiveAsLongAsTheirRun) {
  Registries outer;
  SceneManager::RegisterScene("Outer", [] {});
  {
    Registries inner;
    // The inner run does not fall back to the outer one's scenes, which is why the list below
    // holds Inner alone.
    EXPECT_FALSE(SceneManager::HasScene("Outer"));
    SceneManager::RegisterScene("Inner", [] {});
    ObjectTemplates::Register("inner/thing", [](GameObject&) {});
    EXPECT_EQ(SceneManager::SceneNames(), std::vector<std::string>{"Inner"});
    EXPECT_TRUE(ObjectTemplates::Has("inner/thing"));
  }
  EXPECT_EQ(Registries::Current(), &outer);
  EXPECT_EQ(SceneManager::SceneNames(), std::vector<std::string>{"Outer"});
  EXPECT_FALSE(ObjectTemplates::Has("inner/thing"));
}

TEST(SceneManager, LoadReplacesTheSceneBetweenFramesAndKeepsPersistentObjects) {
  GameHarness h;
  SceneManager::RegisterScene("TestA", [] { CreateObject("a-thing").AddComponent<Marker>(); });
  SceneManager::RegisterScene("TestB", [] { CreateObject("b-thing").AddComponent<Marker>(); });
  std::vector<std::pair<std::string, std::string>> changes;
  // Keep this in a named variable: a ScopedConnection unsubscribes when it goes out of scope, so a
  // dropped result would record no changes.
  ScopedConnection c = SceneManager::OnActiveSceneChanged().Subscribe(
      [&](std::string from, std::string to) { changes.emplace_back(from, to); });
  h.LoadScene("TestA");
  GameObject& keeper = CreateObject("keeper");
  DontDestroyOnLoad(keeper);
  Ref<GameObject> keep = keeper;
  // Half a second in TestA takes the level clock well past 0.05, so its restart after the switch
  // can be told apart.
  h.RunFor(0.5);
  EXPECT_GT(Time::TimeSinceLevelLoad(), 0.4);
  SceneManager::LoadScene("TestB");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestA");  // not before the frame ends
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestB");
  EXPECT_TRUE(keep);
  auto markers = FindObjectsOfType<Marker>();
  // One marker means a-thing went with its scene. This is an ASSERT because the next line indexes
  // the list.
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers[0]->gameObject().Name(), "b-thing");
  EXPECT_LT(Time::TimeSinceLevelLoad(), 0.05);
  EXPECT_EQ(changes.back(), std::make_pair(std::string("TestA"), std::string("TestB")));
}

// Five objects leave by different routes in one scene change: asked between frames, asked from
// OnDisable, asked from OnDestroy, unloaded, and both asked and unloaded. Each counter must end at
// exactly 1; 0 would be a lost request and 2 a repeated teardown.
TEST(SceneManager, DestroysAskedBetweenFramesOrByUnloadedObjectsAreCarriedOutOnce) {
  int destroys[5] = {};  // outlives the harness, whose teardown destroys what is left
  GameHarness h;
  auto persistent = [&](const char* name, int& count) -> GameObject& {
    GameObject& go = CreateObject(name);
    go.AddComponent<Mortal>(count);
    DontDestroyOnLoad(go);
    return go;
  };
  GameObject& askedBetweenFrames = persistent("between", destroys[0]);
  GameObject& askedOnDisable = persistent("on-disable", destroys[1]);
  GameObject& askedOnDestroy = persistent("on-destroy", destroys[2]);
  SceneManager::RegisterScene("TestLeaving", [&] {
    auto& leaver = CreateObject("leaver").AddComponent<Mortal>(destroys[3]);
    leaver.destroyOnDisable = askedOnDisable;
    leaver.destroyOnDestroy = askedOnDestroy;
    CreateObject("scene-thing").AddComponent<Mortal>(destroys[4]);
  });
  SceneManager::RegisterScene("TestArriving", [] { CreateObject("b-thing"); });
  h.LoadScene("TestLeaving");
  h.Step();

  // The load is only queued here, so the destroys below are asked while it is pending.
  SceneManager::LoadScene("TestArriving");
  Destroy(askedBetweenFrames);
  for (Mortal* m : FindObjectsOfType<Mortal>()) {
    if (m->gameObject().Name() == "scene-thing") Destroy(m->gameObject());  // the unload takes it too
  }
  h.Step(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TestArriving");
  // Passing true includes inactive objects, so one that was merely switched off cannot pass for
  // destroyed.
  EXPECT_TRUE(FindObjectsOfType<Mortal>(true).empty());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(destroys[i], 1) << i;
}

TEST(SceneManager, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  GameHarness h;
  SceneManager::RegisterScene("TestC", [] { CreateObject("c"); });
  auto op = SceneManager::LoadSceneAsync("TestC");
  // Set before the first Step, so no frame can activate the scene before the hold is in place.
  op->SetAllowSceneActivation(false);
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
  // The press is no longer new after the drag, so Down is false while Held lasts until the
  // release.
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  h.Release();
  h.Step();
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  // The release keeps the last dragged position and does not fall back to the press point (10,
  // 20).
  EXPECT_EQ(Input::PointerPosition(), Vector2(50, 20));
}

}  // namespace
}  // namespace kw
