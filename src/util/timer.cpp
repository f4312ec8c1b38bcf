/*
 * Subtracts each step from the remaining time: 0.01 less 0.03 reads -0.02 for one tick.
 */
#include "util/timer.h"

#include "platform/time/time.h"

namespace kw {

void Timer::Tick() { Tick(Time::DeltaTime()); }

void Timer::Tick(float deltaTime) {
  if (TimeRemaining > 0) TimeRemaining -= deltaTime;
  else TimeRemaining = 0;
}

}  // namespace kw
