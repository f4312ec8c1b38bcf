#pragma once
// Frame clock. Scaled ("game") time stops while the time scale is 0; unscaled time always runs.
// A frame's game time (deltaTime, time, timeSinceLevelLoad) is what its fixed steps cover give
// or take the part of a step not yet run: fixedTime <= time < fixedTime + fixedDeltaTime.

#include <cstdint>

namespace kw {

struct TimeState {
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;
  double timeSinceLevelLoad = 0;  // scaled seconds since the last scene load
  double fixedTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  // A long frame counts as at most this much real time, and as no more game time than
  // maxFixedStepsPerFrame fixed steps cover (0.16 s), so timers never run ahead of walking.
  float maximumDeltaTime = 1.0f / 3.0f;
  int maxFixedStepsPerFrame = 8;
  // Game time past the last fixed step, in steps (0 to 1): drawing places bodies between steps by it.
  float fixedStepFraction = 0;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// Static view of the current engine's clock, as the game reads it.
class Time {
 public:
  static float DeltaTime();  // fixedDeltaTime inside a fixed step
  static float UnscaledDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float dt);
  static double Now();  // scaled time; the fixed clock inside a fixed step
  static double UnscaledTime();
  static double TimeSinceLevelLoad();
  static uint64_t FrameCount();
};

}  // namespace kw
