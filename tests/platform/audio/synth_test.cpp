/*
 * Checks the synthesis helpers by measuring their output: pitch by counting zero crossings, filter
 * gain by RMS, and loops by comparing samples. Helpers either return a buffer or change one in
 * place, so a test builds a signal, passes it through and measures the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/synth.h"

namespace kw::synth {
namespace {

size_t ZeroCrossings(const Samples& s) {
  size_t n = 0;
  // Zero counts as positive, so touching zero from above is no crossing. Starting at 1 makes an
  // empty buffer give 0.
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

TEST(Synth, OscillatorsPlayTheirFrequency) {
  for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
    Samples s = Oscillator(w, 1.0f, 440.0f, 440.0f, 0.1f);
    // A cycle crosses zero twice, so one second at 440 Hz gives about 880 crossings.
    EXPECT_NEAR(static_cast<float>(ZeroCrossings(s)) / 2.0f, 440.0f, 2.0f);
    EXPECT_LE(Peak(s), 1.2f);  // polyBLEP overshoots a little, never far
  }
  // Sweeps end where they were asked to: the last 0.1 s of a 200 -> 800 Hz glide is near 800.
  Samples sweep = Oscillator(Wave::Sine, 1.0f, 200.0f, 800.0f);
  Samples tail(sweep.end() - SampleCount(0.1f), sweep.end());
  // Halving gives cycles and dividing by 0.1 s gives hertz: 156 crossings would be 780 Hz.
  EXPECT_NEAR(ZeroCrossings(tail) / 2.0f / 0.1f, 780.0f, 40.0f);
}

TEST(Synth, FiltersPassTheirBandAndStopTheRest) {
  auto gainAt = [](float hz, auto filter) {
    Samples s = Oscillator(Wave::Sine, 0.5f, hz, hz);
    filter(s);
    // The first half is dropped so that the filter's start-up does not colour the level.
    Samples settled(s.begin() + s.size() / 2, s.end());
    // A full-scale sine has an RMS of 0.7071, so an untouched signal gives a gain of 1.
    return Rms(settled) / 0.7071f;
  };
  auto lp = [](Samples& s) { LowPass(s, 500.0f); };
  auto hp = [](Samples& s) { HighPass(s, 2000.0f); };
  auto bp = [](Samples& s) { BandPass(s, 1000.0f, 4.0f); };
  EXPECT_GT(gainAt(100.0f, lp), 0.9f);
  EXPECT_LT(gainAt(5000.0f, lp), 0.02f);
  EXPECT_GT(gainAt(8000.0f, hp), 0.9f);
  EXPECT_LT(gainAt(200.0f, hp), 0.02f);
  EXPECT_GT(gainAt(1000.0f, bp), 0.9f);
  EXPECT_LT(gainAt(250.0f, bp), 0.1f);
}

TEST(Synth, NormalizeHitsThePeakAndLeavesSilenceAlone) {
  Samples s = {0.1f, -0.4f, 0.2f};
  Normalize(s, 0.8f);
  // The peak is a magnitude, here 0.4, so the gain is 0.8 / 0.4 = 2 and signs are kept.
  EXPECT_FLOAT_EQ(s[1], -0.8f);
  EXPECT_FLOAT_EQ(s[0], 0.2f);
  Samples quiet(10, 0.0f);
  Normalize(quiet, 1.0f);
  EXPECT_EQ(Peak(quiet), 0.0f);
}

TEST(Synth, FoldLoopRepeatsAPatternExactly) {
  // Clicks every 100 ms with 80 ms tails, the last spilling past 300 ms: folded to 300 ms,
  // every click sees the same neighbourhood, including the one the loop point falls in.
  Samples s = Silence(0.3f);
  Samples click = Oscillator(Wave::Sine, 0.08f, 1000.0f, 1000.0f);
  ApplyPercussive(click, 0.0f, 0.02f);
  // The clicks start at 0.07, 0.17 and 0.27 s. The last ends at 0.35 s, so MixInto must lengthen
  // the buffer, and folding brings those 50 ms back to the start.
  for (int k = 0; k < 3; ++k) MixInto(s, click, 1.0f, 0.07f + 0.1f * k);
  ASSERT_GT(s.size(), static_cast<size_t>(SampleCount(0.3f)));
  FoldLoop(s, 0.3f);
  ASSERT_EQ(s.size(), static_cast<size_t>(SampleCount(0.3f)));
  const size_t bar = SampleCount(0.1f);
  for (size_t i = 0; i < bar; ++i) {
    EXPECT_NEAR(s[i], s[i + bar], 1e-5f);
    EXPECT_NEAR(s[i], s[i + 2 * bar], 1e-5f);
  }
}

TEST(Synth, CrossfadeLoopKeepsTheLevelOfNoise) {
  Rng rng(3);
  Samples s = WhiteNoise(1.5f, rng);
  const float before = Rms(s);
  CrossfadeLoop(s, 0.5f);
  EXPECT_EQ(s.size(), static_cast<size_t>(SampleCount(1.0f)));
  Samples blended(s.begin(), s.begin() + SampleCount(0.5f));
  // Linear fades of unrelated noise would average about 0.82 of the level, well outside this
  // tolerance.
  EXPECT_NEAR(Rms(blended) / before, 1.0f, 0.05f);
}

TEST(Synth, RngIsDeterministicAndInRange) {
  Rng a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const float x = a.Range(-2.0f, 3.0f);
    EXPECT_EQ(x, b.Range(-2.0f, 3.0f));
    EXPECT_GE(x, -2.0f);
    EXPECT_LT(x, 3.0f);
    differs = differs || x != c.Range(-2.0f, 3.0f);
    const int k = a.Range(2, 5);
    // The results are dropped, but b and c must draw as often as a to stay in step with it.
    b.Range(2, 5);
    c.Range(2, 5);
    EXPECT_TRUE(k >= 2 && k < 5);
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace kw::synth
