// The Animator component on a real object, stepped by the frame at 1/60 s.
#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"

namespace kw {
namespace {

std::shared_ptr<AnimationClip> Clip(const std::string& name, int frames, float rate, bool loop,
                                    std::vector<AnimationEvent> events = {}) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  // Frames told apart by their width: frame i is i + 1 wide.
  for (int i = 0; i < frames; ++i) clip->frames.push_back(Sprite{nullptr, {i + 1, 1}, {0.5f, 0.5f}, 100, {}});
  clip->frameRate = rate;
  clip->loop = loop;
  clip->events = std::move(events);
  return clip;
}

// Stands for a soldier's components: they answer the clip events they care about.
class Shooter : public Component {
 public:
  int shots = 0, aims = 0;
  ScopedConnection shoot, aim;

 protected:
  void Awake() override {
    auto* animator = GetComponent<Animator>();
    shoot = animator->AddEventHandler("OnShoot", [this] { ++shots; });
    aim = animator->AddEventHandler("OnAim", [this] { ++aims; });
  }
};

int FrameShown(const SpriteRenderer& renderer) { return renderer.Sprite().size.width - 1; }

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto controller = std::make_shared<AnimatorController>();
    // Idle: 4 frames at 8 fps, 0.5 s loop. Shoot: 6 frames at 12 fps, 0.5 s, once.
    controller->AddState("Idle", Clip("soldier_idle", 4, 8, true, {{0.25f, "OnAim"}}));
    controller->AddState("Shoot", Clip("soldier_shoot", 6, 12, false, {{0.1f, "OnShoot"}, {0.4f, "OnShoot"}}));
    GameObject& go = CreateObject("soldier");
    renderer = &go.AddComponent<SpriteRenderer>();
    animator = &go.AddComponent<Animator>();
    animator->SetController(controller);
    shooter = &go.AddComponent<Shooter>();
    second = &go.AddComponent<Shooter>();
  }
  GameHarness harness;
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;
  Shooter* shooter = nullptr;
  Shooter* second = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndFiresEachLoop) {
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(animator->CurrentClipName(), "soldier_idle");
  harness.RunFor(1.6);  // 3 loops and a bit: OnAim at 0.25, 0.75, 1.25
  EXPECT_EQ(shooter->aims, 3);
  EXPECT_EQ(second->aims, 3);  // every registered handler of the name
}

TEST_F(AnimatorTest, OneShotClipFiresItsEventsOnceAndHoldsItsLastFrame) {
  animator->Play("Shoot", 0, 0);
  harness.RunFor(2);
  EXPECT_EQ(shooter->shots, 2);
  EXPECT_EQ(FrameShown(*renderer), 5);
  // A long frame that skips past both events still fires each once.
  animator->Play("Shoot", 0, 0);
  animator->Advance(0.45f);
  EXPECT_EQ(shooter->shots, 4);
}

TEST_F(AnimatorTest, NormalizedStartPointSkipsEarlierEvents) {
  animator->Play("Shoot", 0, 0.5f);  // 0.25 s in: the 0.1 event is behind it
  harness.RunFor(1);
  EXPECT_EQ(shooter->shots, 1);
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndFiresNothingThenResumes) {
  animator->Play("Shoot", 0, 0);
  animator->SetSpeed(0);
  harness.RunFor(2);
  EXPECT_EQ(shooter->shots, 0);
  EXPECT_EQ(FrameShown(*renderer), 0);
  animator->SetSpeed(1);
  harness.RunFor(1);
  EXPECT_EQ(shooter->shots, 2);
}

TEST_F(AnimatorTest, SpeedScalesClipTime) {
  animator->Play("Shoot", 0, 0);
  animator->SetSpeed(2);
  harness.RunFor(0.25);
  EXPECT_EQ(shooter->shots, 2);
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesButKeepsItsFrame) {
  animator->Play("Shoot", 0, 0);
  harness.RunFor(0.2);
  int frame = FrameShown(*renderer);
  EXPECT_GT(frame, 0);
  animator->SetEnabled(false);
  harness.RunFor(1);
  EXPECT_EQ(FrameShown(*renderer), frame);
  EXPECT_EQ(shooter->shots, 1);
}

TEST_F(AnimatorTest, PausedGameFreezesAnimation) {
  Time::SetTimeScale(0);
  harness.RunFor(1);
  EXPECT_EQ(shooter->aims, 0);
  Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, PlayingTheSameStateWithoutATimeCarriesOn) {
  animator->Play("Shoot", 0, 0);
  harness.RunFor(0.2);
  animator->Play("Shoot");
  harness.RunFor(1);
  EXPECT_EQ(shooter->shots, 2);
  animator->Play("Shoot", 0, 0);  // an explicit time restarts
  harness.RunFor(1);
  EXPECT_EQ(shooter->shots, 4);
}

TEST_F(AnimatorTest, ClipLengthsByNameAndTheUnknownName) {
  EXPECT_FLOAT_EQ(animator->ClipLength("soldier_shoot"), 0.5f);
  EXPECT_FLOAT_EQ(animator->ClipLength("soldier_idle"), 0.5f);
  EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 0.5f);
  LogCapture log;
  EXPECT_FLOAT_EQ(animator->ClipLength("Shoot"), 0.0f);  // a state name is not a clip name
  EXPECT_TRUE(log.Contains("animation clip not found"));
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
  LogCapture log;
  animator->Play("Dance", 0, 0);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_TRUE(log.Contains("Dance"));
}

TEST_F(AnimatorTest, HandlersOfADestroyedComponentAreNotCalled) {
  Destroy(*second);
  harness.Step();
  harness.RunFor(1.6);
  EXPECT_EQ(shooter->aims, 3);
}

}  // namespace
}  // namespace kw

#include "platform/sprite/sprite_tweens.h"

namespace kw {
namespace {

// The animator remembers which handlers each clip event reaches: an event first fired with
// nobody listening, a handler added later and a new controller must all still be heard.
TEST_F(AnimatorTest, HandlersAddedLaterAndNewControllersAreHeard) {
  auto other = std::make_shared<AnimatorController>();
  // 3 frames at 6 fps: a 0.5 s loop with OnReload at 0.1 and OnAim at 0.2.
  other->AddState("Reload", Clip("soldier_reload", 3, 6, true, {{0.1f, "OnReload"}, {0.2f, "OnAim"}}));
  animator->SetController(other);
  harness.RunFor(0.3);  // OnReload fires with no handler for it
  EXPECT_EQ(shooter->aims, 1);
  int reloads = 0;
  ScopedConnection reload = animator->AddEventHandler("OnReload", [&] { ++reloads; });
  harness.RunFor(0.5);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(shooter->aims, 2);

  auto idle = std::make_shared<AnimatorController>();
  idle->AddState("Idle", Clip("soldier_idle", 4, 8, true, {{0.25f, "OnAim"}, {0.3f, "OnReload"}}));
  animator->SetController(idle);
  harness.RunFor(0.4);
  EXPECT_EQ(reloads, 2);
  EXPECT_EQ(shooter->aims, 3);
}

TEST(SpriteTweens, FadeAndFlashRunAndDieWithTheirObject) {
  GameHarness harness;
  GameObject& go = CreateObject("body");
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetMaterial(Material::Flash(Color::white(), 0));
  TweenFade(sr, 0, 1).SetEase(Ease::Linear);
  TweenMaterialFloat(sr, "_FlashAmount", 1, 0.5f).SetEase(Ease::Linear);
  harness.RunFor(0.25);
  EXPECT_NEAR(sr.Alpha(), 0.75f, 0.03f);
  EXPECT_NEAR(sr.Material().FlashAmount(), 0.5f, 0.05f);
  harness.RunFor(1);
  EXPECT_FLOAT_EQ(sr.Alpha(), 0);
  EXPECT_FLOAT_EQ(sr.Material().FlashAmount(), 1);
  TweenFade(sr, 1, 1);
  Destroy(go);
  harness.RunFor(0.5);  // the linked tween dies quietly with the object
}

}  // namespace
}  // namespace kw
