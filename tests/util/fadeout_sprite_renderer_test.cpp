/*
 * Checks when a sprite starts to fade, how its alpha moves and when its object is destroyed.
 * MakeBody builds the object, then each test advances game time and reads the alpha, first
 * asserting that the object still exists wherever it might be gone.
 */
#include "util/fadeout_sprite_renderer.h"

#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"

namespace kw {
namespace {

class FadeoutTest : public ::testing::Test {
 protected:
  FadeoutSpriteRenderer& MakeBody(bool onStart, float delay, float duration) {
    harness.engine().BeginBuild();
    GameObject& body = CreateObject("DeadSoldier");
    renderer = &body.AddComponent<SpriteRenderer>();
    auto& fade = body.AddComponent<FadeoutSpriteRenderer>();
    // Set before EndBuild, so the start flag and both times are in place when the build closes.
    fade.SetFadeoutOnStart(onStart);
    fade.SetDurationBeforeFadeout(delay);
    fade.SetFadeoutDuration(duration);
    harness.engine().EndBuild();
    object = body;
    return fade;
  }

  GameHarness harness;
  // A plain pointer into the object, valid only while the Ref below is true.
  SpriteRenderer* renderer = nullptr;
  Ref<GameObject> object;
};

TEST_F(FadeoutTest, ADeadUnitWithTwoSecondsDelayAndAOneSecondFadeGoesThreeSecondsAfterDeath) {
  FadeoutSpriteRenderer& fade = MakeBody(false, 2.0f, 1.0f);
  harness.RunFor(1.0);
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.0f);  // nothing before it is asked
  // Counted from this call: 1.9 s is still within the delay, 2.5 s is midway through the fade,
  // 2.95 s is just before its end and 3.05 s is past it.
  fade.Fadeout();
  harness.RunFor(1.9);
  ASSERT_TRUE(object);
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 1.0f);
  harness.RunFor(0.6);
  ASSERT_TRUE(object);
  EXPECT_GT(renderer->GetColor().a, 0.0f);
  EXPECT_LT(renderer->GetColor().a, 1.0f);
  harness.RunFor(0.45);
  ASSERT_TRUE(object);  // 2.95 s after the call
  harness.RunFor(0.1);
  EXPECT_FALSE(object);
}

TEST_F(FadeoutTest, FadesFromTheFirstFrameWhenAskedAndStandsStillWhilePaused) {
  MakeBody(true, 0.0f, 0.5f);
  harness.RunFor(0.25);
  ASSERT_TRUE(object);
  const float halfway = renderer->GetColor().a;
  EXPECT_LT(halfway, 1.0f);
  Time::SetTimeScale(0);
  // Four times the whole fade, so one that ignored the time scale would have ended here.
  harness.RunFor(2.0);
  ASSERT_TRUE(object);
  EXPECT_FLOAT_EQ(renderer->GetColor().a, halfway);
  Time::SetTimeScale(1);
  harness.RunFor(0.35);
  EXPECT_FALSE(object);
}

TEST_F(FadeoutTest, DestroyingTheObjectEarlyKillsTheFade) {
  FadeoutSpriteRenderer& fade = MakeBody(false, 0.5f, 0.5f);
  fade.Fadeout();
  // Taken after Fadeout, so the count includes this fade's tween and must drop by one.
  const int before = Tweens::ActiveCount();
  Destroy(*object);
  harness.Step();
  EXPECT_FALSE(object);
  EXPECT_EQ(Tweens::ActiveCount(), before - 1);
  harness.RunFor(2.0);  // nothing left to complete on a dead object
}

}  // namespace
}  // namespace kw
