/*
 * Checks that local and world transforms agree across parents under half turns about y, turns
 * about z, scaling and reparenting. Each test sets values on small parent-child chains and
 * compares the composed result with numbers worked by hand. No frame is stepped, so a value must
 * be current as soon as it is set.
 */
#include <gtest/gtest.h>

#include "harness/game_harness.h"

namespace kw {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, MirroredParentPutsChildOnTheOtherSide) {
  GameHarness h;
  GameObject& soldier = CreateObject("enemy");
  GameObject& muzzle = CreateObject("muzzle", &soldier.transform());
  muzzle.transform().SetLocalPosition({0.3f, 0.1f, 0});
  soldier.transform().SetPosition({5, 0, 0});
  soldier.transform().SetLocalEulerAngles({0, 180, 0});
  // The half turn about y negates the child's local x: 5 - 0.3 = 4.7, with y unchanged.
  ExpectNear(muzzle.transform().Position(), {4.7f, 0.1f, 0});
  ExpectNear(soldier.transform().Right(), {-1, 0, 0});
  // A grandchild mirrors too, and a second mirror undoes the first.
  GameObject& flag = CreateObject("flag", &muzzle.transform());
  flag.transform().SetLocalPosition({0.2f, 0, 0});
  ExpectNear(flag.transform().Position(), {4.5f, 0.1f, 0});
  flag.transform().SetLocalEulerAngles({0, 180, 0});
  // Two half turns add up to 360 degrees, which must read back as 0.
  ExpectNear(flag.transform().EulerAngles(), {0, 0, 0});
  ExpectNear(flag.transform().Right(), {1, 0, 0});
}

TEST(Transform, AnglesReadBackExactlyAndZTurnsInThePicturePlane) {
  GameHarness h;
  GameObject& go = CreateObject("g");
  go.transform().SetLocalEulerAngles({0, 180, 33.3f});
  // Exact equality on purpose: 33.3 has to come back as it was set, with no rounding from a
  // conversion.
  EXPECT_EQ(go.transform().LocalEulerAngles(), Vector3(0, 180, 33.3f));
  EXPECT_EQ(go.transform().EulerAngles(), Vector3(0, 180, 33.3f));
  GameObject& arm = CreateObject("arm");
  GameObject& hand = CreateObject("hand", &arm.transform());
  hand.transform().SetLocalPosition({1, 0, 0});
  arm.transform().SetLocalEulerAngles({0, 0, 90});
  ExpectNear(hand.transform().Position(), {0, 1, 0});
  ExpectNear(hand.transform().EulerAngles(), {0, 0, 90});
}

TEST(Transform, ReparentKeepsWorldPositionAndScaleComposes) {
  GameHarness h;
  GameObject& a = CreateObject("a");
  a.transform().SetPosition({10, 0, 0});
  a.transform().SetLocalScale({2, 2, 1});
  GameObject& b = CreateObject("b");
  b.transform().SetPosition({12, 4, 0});
  b.transform().SetParent(&a.transform());
  ExpectNear(b.transform().Position(), {12, 4, 0});
  // The world offset from the parent is (2, 4); divided by the parent's scale of 2 it gives (1,
  // 2).
  ExpectNear(b.transform().LocalPosition(), {1, 2, 0});
  b.transform().SetParent(nullptr);
  ExpectNear(b.transform().Position(), {12, 4, 0});
}

}  // namespace
}  // namespace kw
