#include "platform/time/fixed_frame_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kw {
namespace {

constexpr double Frame = FixedFrameClock::FrameSeconds;

// Ten seconds of drawn frames at any rate and speed come to the same count of game frames; a
// display near its rate runs one frame to each drawn frame, never none then two.
TEST(FixedFrameClock, DrawnFramesOfAnyLengthComeToTheSameGameFrames) {
  const struct {
    const char* what;
    std::vector<double> drawn;  // repeated for ten seconds
    int speed;
    int gameFrames;             // in those ten seconds
  } cases[] = {
      {"60 fps", {1.0 / 60}, 1, 600},
      {"20 fps", {1.0 / 20}, 1, 600},
      {"7 fps", {1.0 / 7}, 1, 600},
      {"4x at 60 fps", {1.0 / 60}, 4, 2400},
      {"2x at 7 fps", {1.0 / 7}, 2, 1200},
      {"vsync jitter", {Frame * 1.2, Frame * 0.8, Frame * 1.1, Frame * 0.9}, 1, 600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixedFrameClock clock;
    int total = 0;
    double seconds = 0;
    for (size_t i = 0; seconds < 10 - 1e-9; ++i) {
      const double real = c.drawn[i % c.drawn.size()];
      const int due = clock.FramesDue(real, c.speed);
      if (c.drawn.size() > 1) {
        EXPECT_EQ(due, 1) << "drawn frame " << i;
      }
      total += due;
      seconds += real;
    }
    EXPECT_NEAR(total, c.gameFrames, 1);
  }
}

// A stall (a debugger, a dragged window) slows the game down instead of running seconds at once.
TEST(FixedFrameClock, AStallRunsAtMostAQuarterSecond) {
  FixedFrameClock clock;
  EXPECT_EQ(clock.FramesDue(2.0), 15);
  EXPECT_EQ(clock.FramesDue(2.0, 4), 60);
  EXPECT_EQ(clock.FramesDue(Frame), 1);
  EXPECT_EQ(clock.FramesDue(-1), 0);
}

}  // namespace
}  // namespace kw
