#include <gtest/gtest.h>

#include "harness/game_harness.h"
#include "platform/time/time.h"

namespace kw {
namespace {

// Walks at one unit a second in the fixed step, as units do.
class Walker : public Component {
 public:
  double walked = 0;

 protected:
  void FixedUpdate() override { walked += Time::DeltaTime(); }
};

// Timers read game time and units walk in fixed steps: a long frame must not let one run ahead.
TEST(Time, AFramesGameTimeIsCappedAtWhatItsFixedStepsCover) {
  struct Case {
    double frame;
    float timeScale;
    float gameDelta;
  };
  const Case cases[] = {
      {1.0 / 60, 1, 1.0f / 60},
      {0.05, 1, 0.05f},
      {0.25, 1, 0.16f},  // eight steps of 0.02
      {1.0, 1, 0.16f},
      {0.1, 3, 0.16f},
      {0.1, 0.5f, 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    SCOPED_TRACE(c.timeScale);
    GameHarness h;
    auto& walker = CreateObject("walker").AddComponent<Walker>();
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < 20; ++i) h.engine().Tick(c.frame);
    EXPECT_NEAR(Time::DeltaTime(), c.gameDelta, 1e-5f);
    EXPECT_NEAR(Time::Now(), 20 * c.gameDelta, 1e-4);
    EXPECT_DOUBLE_EQ(Time::TimeSinceLevelLoad(), Time::Now());
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(c.frame));
    // The walk lags game time by less than one step (the part of a step not yet run).
    EXPECT_LE(walker.walked, Time::Now() + 1e-4);
    EXPECT_GT(walker.walked, Time::Now() - Time::FixedDeltaTime());
  }
}

}  // namespace
}  // namespace kw
