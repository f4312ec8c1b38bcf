/*
 * Checks that Lerp clamps its factor and that MoveTowards stops at its target.
 */
#include <gtest/gtest.h>

#include "platform/core/math.h"

namespace kw {
TEST(Math, LerpClampsAndMoveTowardsStops) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 5), 1);
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), Vector2(3, 4));
}
}  // namespace kw
