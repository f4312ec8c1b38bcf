/*
 * Answers time queries from the current engine's clock, looked up anew on every call. Inside a
 * fixed step, the delta and the current time come from the fixed clock instead of the frame's.
 */
#include "platform/time/time.h"

#include "platform/core/engine.h"

namespace kw {

namespace {
TimeState& Clock() { return Engine::Current().Clock(); }
}  // namespace

float Time::DeltaTime() {
  auto& t = Clock();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::TimeScale() { return Clock().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Clock().timeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return Clock().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float dt) { Clock().fixedDeltaTime = dt; }
double Time::Now() {
  auto& t = Clock();
  return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::UnscaledTime() { return Clock().unscaledTime; }
double Time::TimeSinceLevelLoad() { return Clock().timeSinceLevelLoad; }
uint64_t Time::FrameCount() { return Clock().frameCount; }

}  // namespace kw
