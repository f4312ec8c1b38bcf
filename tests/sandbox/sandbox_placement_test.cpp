#include <gtest/gtest.h>

#include <vector>

#include "sandbox/sandbox_placement.h"

namespace kw::sandbox {
namespace {

TEST(SandboxPlacementTest, ATrenchNeedsMoreThanTheSpacingFromEveryOther) {
  struct Case {
    float x;
    std::vector<float> others;
    bool allowed;
  };
  const Case cases[] = {
      {0, {}, true},               // the first trench on an empty map
      {5.9f, {0}, false},          // exactly the spacing is too close
      {5.91f, {0}, true},
      {-5.9f, {0}, false},         // either side
      {-5.91f, {0}, true},
      {3, {-10, 10, 8.5f}, false},  // the nearest one counts, wherever it is in the list
      {3, {-10, 10, 8.95f}, true},
      {0, {0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CanPlaceTrench(c.x, c.others), c.allowed) << c.x;
}

TEST(SandboxPlacementTest, ItemsStayInsideTheGroundsEndsAndBelowTheTopOfTheScreen) {
  const PlacementBounds b = BoundsFor(-20, 20, 5);
  EXPECT_FLOAT_EQ(b.minX, -19.75f);
  EXPECT_FLOAT_EQ(b.maxX, 19.75f);
  EXPECT_FLOAT_EQ(b.maxY, 4.5f);
  struct Case {
    Vector2 in, out;
  };
  const Case cases[] = {
      {{-30, 1}, {-19.75f, 1}},
      {{30, 1}, {19.75f, 1}},
      {{0, 9}, {0, 4.5f}},
      {{0, -40}, {0, -40}},  // no lower limit: the build bar is one
      {{3, 2}, {3, 2}},
  };
  for (const Case& c : cases) {
    const Vector2 p = Clamp(c.in, b);
    EXPECT_FLOAT_EQ(p.x, c.out.x) << c.in.x << "," << c.in.y;
    EXPECT_FLOAT_EQ(p.y, c.out.y) << c.in.x << "," << c.in.y;
  }
}

}  // namespace
}  // namespace kw::sandbox
