/*
 * Drives coroutines owned by a component through whole frames of the game harness and checks on
 * which frame each goes on. The Runner's routines leave their trace in its log or in a caller's
 * counter, and the tests compare that trace after stepping a known number of frames. Time scale,
 * disabling, deactivation, destruction and stopping are changed between steps to see which of them
 * hold a routine back or end it. The last test leaves routines aside and counts fixed steps
 * against scaled time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "platform/time/time.h"

namespace kw {
namespace {

class Runner : public Component {
 public:
  std::vector<std::string> log;
  int lateUpdates = 0;
  // The tag is taken by value because the coroutine keeps its own copy across the wait; a
  // reference to the caller's temporary would dangle by then.
  Routine Timed(double seconds, std::string tag) {
    co_await Wait(seconds);
    log.push_back(tag);
  }
  Routine Realtime(double seconds) {
    co_await WaitRealtime(seconds);
    log.push_back("real");
  }
  // Counts before its first wait, so starting it already adds 1. The counter belongs to the caller
  // and must outlive the routine.
  Routine Forever(int* counter) {
    for (;;) {
      ++*counter;
      co_await NextFrame();
    }
  }
  // Due times on one clock: the first is reached already, the second a quarter second on.
  Routine Schedule(double start) {
    co_await WaitUntilGameTime(start);
    log.push_back("due at once, frame " + std::to_string(Time::FrameCount()));
    co_await WaitUntilGameTime(start + 0.25);
    log.push_back("due later");
  }
  Routine AtEndOfFrame() {
    co_await EndOfFrame();
    log.push_back("eof after " + std::to_string(lateUpdates) + " late");
  }
  Routine Child() {
    co_await Wait(0.1);
    log.push_back("child");
  }
  Routine Parent() {
    log.push_back("parent-start");
    // The parent goes on only once the child has finished, so the child's entry falls between its
    // own two.
    co_await Child();
    log.push_back("parent-end");
  }

 protected:
  void LateUpdate() override { ++lateUpdates; }
};

TEST(Routine, GameTimeWaitsStandStillWhilePausedButRealtimeGoesOn) {
  GameHarness h;
  auto& r = CreateObject("r").AddComponent<Runner>();
  r.StartRoutine(r.Timed(0.5, "game"));
  r.StartRoutine(r.Realtime(0.5));
  Time::SetTimeScale(0);
  h.RunFor(1.0);
  EXPECT_EQ(r.log, std::vector<std::string>{"real"});
  Time::SetTimeScale(1);
  // The second spent paused counts for nothing: 0.45 s of game time is still short of 0.5, and the
  // next 0.1 passes it.
  h.RunFor(0.45);
  EXPECT_EQ(r.log.size(), 1u);
  h.RunFor(0.1);
  EXPECT_EQ(r.log, (std::vector<std::string>{"real", "game"}));
}

TEST(Routine, WaitsLandOnTheRightFrame) {
  GameHarness h;
  auto& r = CreateObject("r").AddComponent<Runner>();
  r.StartRoutine(r.Timed(0.5, "half"));
  // 29 frames come to about 0.483 s, one short of the half second.
  h.Step(29);
  EXPECT_TRUE(r.log.empty());
  h.Step(1);  // 30 frames of 1/60 s
  EXPECT_EQ(r.log, std::vector<std::string>{"half"});
}

TEST(Routine, AGameTimeAlreadyReachedGoesOnInTheSameFrameALaterOneWaitsForIt) {
  GameHarness h;
  auto& r = CreateObject("r").AddComponent<Runner>();
  h.Step();
  const std::string frame = std::to_string(Time::FrameCount());
  r.StartRoutine(r.Schedule(Time::Now()));
  EXPECT_EQ(r.log, std::vector<std::string>{"due at once, frame " + frame});
  h.Step(14);
  EXPECT_EQ(r.log.size(), 1u);
  h.Step(1);  // 15 frames of 1/60 s
  EXPECT_EQ(r.log.back(), "due later");
}

TEST(Routine, EndOfFrameRunsAfterLateUpdate) {
  GameHarness h;
  auto& r = CreateObject("r").AddComponent<Runner>();
  h.Step();
  // One LateUpdate has run by now and the next step runs the second before the routine resumes,
  // hence 2 in the log.
  r.StartRoutine(r.AtEndOfFrame());
  h.Step();
  EXPECT_EQ(r.log, std::vector<std::string>{"eof after 2 late"});
}

TEST(Routine, DiesWithItsObjectButSurvivesDisablingItsComponent) {
  GameHarness h;
  GameObject& go = CreateObject("r");
  auto& r = go.AddComponent<Runner>();
  int count = 0;
  RoutineHandle handle = r.StartRoutine(r.Forever(&count));
  EXPECT_EQ(count, 1);  // runs at once up to its first wait
  r.SetEnabled(false);
  h.Step(3);
  // One from the start and one for each of three frames, although the component is disabled.
  EXPECT_EQ(count, 4);
  go.SetActive(false);
  h.Step(3);
  EXPECT_EQ(count, 4);
  // Deactivating the object ends the routine for good, so reactivating it below needs a fresh
  // start.
  EXPECT_FALSE(h.engine().Routines().IsRunning(handle));
  go.SetActive(true);
  r.StartRoutine(r.Forever(&count));
  Destroy(go);
  h.Step(3);
  EXPECT_EQ(count, 6);  // one at start, one in the frame of the destroy
  EXPECT_EQ(h.engine().Routines().Count(), 0u);
}

TEST(Routine, StopAndNestedRoutines) {
  GameHarness h;
  auto& r = CreateObject("r").AddComponent<Runner>();
  RoutineHandle t = r.StartRoutine(r.Timed(0.1, "stopped"));
  r.StopRoutine(t);
  // Stopping also clears the handle passed in.
  EXPECT_FALSE(t);
  r.StartRoutine(r.Parent());
  h.RunFor(0.2);
  EXPECT_EQ(r.log, (std::vector<std::string>{"parent-start", "child", "parent-end"}));
  int count = 0;
  r.StartRoutine(r.Forever(&count));
  r.StartRoutine(r.Forever(&count));
  r.StopAllRoutines();
  h.Step(2);
  // Each of the two routines counted once on starting and never again.
  EXPECT_EQ(count, 2);
}

TEST(Routine, RefusedOnAnInactiveObject) {
  GameHarness h;
  GameObject& go = CreateObject("r");
  auto& r = go.AddComponent<Runner>();
  go.SetActive(false);
  int count = 0;
  EXPECT_FALSE(r.StartRoutine(r.Forever(&count)));
  // Making the coroutine runs none of its body, so a refused start leaves the counter alone.
  EXPECT_EQ(count, 0);
}

TEST(Time, FixedStepsComeFromScaledTimeWithACatchUpCap) {
  GameHarness h;
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto& f = CreateObject("f").AddComponent<Fixed>();
  h.Step();  // Start
  // Drops whatever the first frame added, so that only the measured second counts: 50 steps of
  // 0.02 s, give or take one for rounding.
  f.steps = 0;
  h.RunFor(1.0);
  EXPECT_NEAR(f.steps, 50, 1);
  Time::SetTimeScale(0);
  f.steps = 0;
  h.RunFor(1.0);
  EXPECT_EQ(f.steps, 0);
  Time::SetTimeScale(1);
  // Five seconds would need 250 fixed steps; the frame's game time is cut to 8 steps, 0.16 s,
  // while unscaled time still reports all five.
  h.engine().Tick(5.0);  // a long stall
  EXPECT_LE(f.steps, h.engine().Clock().maxFixedStepsPerFrame);
  EXPECT_NEAR(Time::UnscaledDeltaTime(), 5.0f, 1e-6f);
  EXPECT_NEAR(Time::DeltaTime(), 8 * 0.02f, 1e-6f);  // what the fixed steps can cover
}

}  // namespace
}  // namespace kw
