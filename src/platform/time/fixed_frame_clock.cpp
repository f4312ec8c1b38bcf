#include "platform/time/fixed_frame_clock.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {
// A frame this close to being due runs now, and the next one runs that much later.
constexpr double Slack = FixedFrameClock::FrameSeconds * 0.25;
}  // namespace

int FixedFrameClock::FramesDue(double realSeconds, int speed) {
  const double real = std::clamp(realSeconds, 0.0, MaxRealSecondsPerFrame);
  _owed += real * std::max(speed, 1);
  const int frames = static_cast<int>(std::floor((_owed + Slack) / FrameSeconds));
  _owed -= frames * FrameSeconds;
  return frames;
}

}  // namespace kw
