/*
 * Checks that the interpolation helpers stop at their targets and that PositiveFmod agrees with
 * std::fmod, first on picked edge cases and then on random pairs.
 */
#include <gtest/gtest.h>

#include "platform/core/math.h"

namespace kw {
TEST(Math, LerpClampsAndMoveTowardsStops) {
  // The factor 2 is clamped to 1, giving 10 and not 20.
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 5), 1);
  // The target is 5 away, within the step of 10, so it must be hit exactly.
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), Vector2(3, 4));
}
}  // namespace kw

#include <bit>
#include <cmath>
#include <random>

namespace kw {
// Clips run for minutes: their remainder must be std::fmod's to the last bit, or events and
// frames would move.
TEST(Math, PositiveFmodIsTheLibrarysRemainderBitForBit) {
  auto same = [](float x, float y) {
    // Comparing bits also tells 0 from -0, which == does not.
    return std::bit_cast<uint32_t>(Mathf::PositiveFmod(x, y)) == std::bit_cast<uint32_t>(std::fmod(x, y));
  };
  // Some quotients are extreme: 1e20 / 0.5 exceeds a 64-bit integer, and 5 / 1e-38 exceeds a
  // float.
  const float cases[][2] = {{0, 0.5f},         {0.25f, 0.5f},      {0.5f, 0.5f},          {0.4999999f, 0.5f},
                            {1.5f, 0.5f},      {7.0f, 0.7f},       {1e-30f, 0.3f},        {123456.789f, 0.41666666f},
                            {3.0e8f, 0.6f},    {1e20f, 0.5f},      {0.3f, 1e-3f},         {5.0f, 1e-38f},
                            {16777216.f, 3.f}, {0.1f + 0.2f, 0.1f}, {1.0f / 3.0f, 1e-7f}};
  for (const auto& c : cases) EXPECT_TRUE(same(c[0], c[1])) << c[0] << " mod " << c[1];
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> elapsed(0, 5000), length(0.05f, 4);
  for (int i = 0; i < 200000; ++i) {
    const float x = elapsed(rng), y = length(rng);
    ASSERT_TRUE(same(x, y)) << x << " mod " << y;
  }
}
}  // namespace kw
