#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness/game_harness.h"

namespace kw {
namespace {

std::vector<int> g_calls;  // ids, in the order the frame called them

class Numbered : public Component {
 public:
  explicit Numbered(int id) : id(id) {}
  int id;
};

class Updater : public Numbered {
 public:
  using Numbered::Numbered;

 protected:
  void Update() override { g_calls.push_back(id); }
};

// Overrides nothing itself: reached through its parent class's Update.
class UpdaterLeaf : public Updater {
 public:
  using Updater::Updater;
};

class LateOnly : public Numbered {
 public:
  using Numbered::Numbered;

 protected:
  void LateUpdate() override { g_calls.push_back(-id); }
};

class FrameDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  std::vector<int> Frame() {
    g_calls.clear();
    h.Step();
    return g_calls;
  }
  GameHarness h;
};

TEST_F(FrameDispatchTest, EachStepReachesTheClassesThatOverrideItInheritedOverridesIncluded) {
  CreateObject("a").AddComponent<Numbered>(1);
  CreateObject("b").AddComponent<UpdaterLeaf>(2);
  GameObject& c = CreateObject("c");
  c.AddComponent<LateOnly>(3);
  c.AddComponent<Updater>(4);
  EXPECT_EQ(Frame(), (std::vector<int>{2, 4, -3}));
  EXPECT_EQ(Frame(), (std::vector<int>{2, 4, -3}));
  // A class once found not to override a step is skipped from its first frame on.
  CreateObject("d").AddComponent<LateOnly>(5);
  CreateObject("e").AddComponent<Numbered>(6);
  EXPECT_EQ(Frame(), (std::vector<int>{2, 4, -3, -5}));
}

// Components switched on and off, destroyed and created between frames in any order: each
// frame calls exactly the live ones, in creation order.
TEST_F(FrameDispatchTest, CallsTheLiveInCreationOrderThroughTogglesDestroysAndCreations) {
  std::mt19937 rng(7);
  std::vector<Ref<Updater>> all;
  auto create = [&] {
    GameObject& go = CreateObject("u");
    all.push_back(&go.AddComponent<Updater>(static_cast<int>(all.size())));
  };
  for (int i = 0; i < 300; ++i) create();
  h.Step();
  for (int frame = 0; frame < 60; ++frame) {
    SCOPED_TRACE(frame);
    for (int k = 0; k < 40; ++k) {
      Updater* u = all[rng() % all.size()].Get();
      if (!u || u->IsDestroying()) continue;
      switch (rng() % 5) {
        case 0: u->SetEnabled(!u->Enabled()); break;
        case 1: u->gameObject().SetActive(!u->gameObject().ActiveSelf()); break;
        case 2: Destroy(u->gameObject()); break;
        default: break;
      }
    }
    for (int k = static_cast<int>(rng() % 4); k > 0; --k) create();
    std::vector<int> live;
    for (auto& ref : all) {
      // New ones start this frame and are updated in it; the destroyed go at its end.
      if (ref && ref->IsActiveAndEnabled()) live.push_back(ref->id);
    }
    ASSERT_EQ(Frame(), live);
  }
}

class Saboteur : public Component {
 public:
  Ref<Updater> disable, destroyNow;

 protected:
  void Update() override {
    g_calls.push_back(100);
    if (disable) disable->SetEnabled(false);
    if (destroyNow) destroyNow->gameObject().engine().DestroyImmediate(destroyNow->gameObject());
  }
};

TEST_F(FrameDispatchTest, AComponentSwitchedOffOrDestroyedDuringAPassIsNotCalledInIt) {
  CreateObject("first").AddComponent<Updater>(1);
  auto& saboteur = CreateObject("saboteur").AddComponent<Saboteur>();
  saboteur.disable = &CreateObject("later").AddComponent<Updater>(2);
  saboteur.destroyNow = &CreateObject("gone").AddComponent<Updater>(3);
  CreateObject("last").AddComponent<Updater>(4);
  EXPECT_EQ(Frame(), (std::vector<int>{1, 100, 4}));
  saboteur.disable->SetEnabled(true);
  EXPECT_EQ(Frame(), (std::vector<int>{1, 100, 4}));  // switched on again before its turn, then off
}

}  // namespace
}  // namespace kw
