/*
 * Checks a countdown that counts as finished only at exactly zero: a tick that crosses zero leaves
 * it negative, and the next one sets it to zero.
 */
#include "util/timer.h"

#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/time/time.h"

namespace kw {
namespace {

TEST(TimerTest, FinishesOnlyAtExactlyZeroOneTickAfterGoingBelow) {
  Timer timer;
  timer.TimeRemaining = 0.25f;
  const float expected[] = {0.15f, 0.05f, -0.05f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(timer.IsFinished());
    timer.Tick(0.1f);
    EXPECT_NEAR(timer.TimeRemaining, expected[i], 1e-6f);
  }
  EXPECT_TRUE(timer.IsFinished());
  EXPECT_EQ(timer.TimeRemaining, 0.0f);

  // Zero is finished at once and stays so; -1 needs one tick, however large the overshoot.
  for (float start : {0.0f, -1.0f}) {
    timer.TimeRemaining = start;
    EXPECT_EQ(timer.IsFinished(), start == 0.0f);
    timer.Tick(0.1f);
    EXPECT_TRUE(timer.IsFinished());
  }
}

TEST(TimerTest, TicksInGameTimeSoAPauseHoldsIt) {
  GameHarness harness;
  Timer timer;
  timer.TimeRemaining = 1.0f;
  harness.Step();
  timer.Tick();
  EXPECT_NEAR(timer.TimeRemaining, 1.0f - static_cast<float>(GameHarness::FrameTime), 1e-6f);
  Time::SetTimeScale(0);
  harness.Step();
  // At time scale 0 this tick must take nothing off.
  timer.Tick();
  EXPECT_NEAR(timer.TimeRemaining, 1.0f - static_cast<float>(GameHarness::FrameTime), 1e-6f);
}

}  // namespace
}  // namespace kw
