/*
 * Checks contact tracking and overlap queries in a physics world. Hand-built scenes change shapes
 * through the world, advance it with Step, and compare the reported enter, stay and exit events,
 * written as short strings of creation numbers. Overlap queries run directly, without a step
 * before them. A seeded random run then puts hundreds of changing shapes through many steps and
 * compares touching pairs and query results with a plain test of every pair. Expected strings
 * depend on the order in which a test creates its shapes, so an inserted shape renumbers those
 * after it.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kw {
namespace {

// GoogleTest builds a new fixture for each test, so creation numbers start at 1 again and can be
// written out in expected strings.
class PhysicsWorldTest : public ::testing::Test {
 protected:
  // Size is the full width and height: a box at 0 of size 2 spans -1 to 1. Body 0 marks a shape as
  // static; other values name the moving body it belongs to.
  ShapeId Box(Vector2 c, Vector2 size, bool trigger, uint32_t body, int layer = 0) {
    return world.Create({ShapeGeometry::Box(c, size), layer, trigger, true, body, nullptr});
  }
  ShapeId Circle(Vector2 c, float r, bool trigger, uint32_t body, int layer = 0) {
    return world.Create({ShapeGeometry::Circle(c, r), layer, trigger, true, body, nullptr});
  }
  // Uses the creation number because slot indices are reused after a destroy, which would make
  // event strings ambiguous.
  std::string Name(ShapeId id) const { return std::to_string(world.CreationNumber(id)); }
  // Joins events with spaces in the order given, as in "exit:1-3 enter:2-3", so one string
  // comparison checks phase, pair and order together.
  std::string Describe(const std::vector<ContactEvent>& events) const {
    std::string s;
    for (const auto& e : events) {
      if (!s.empty()) s += ' ';
      s += e.phase == ContactPhase::Enter ? "enter" : e.phase == ContactPhase::Stay ? "stay" : "exit";
      // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on ":" + a + "-" + b.
      s += ':';
      s += Name(e.a);
      s += '-';
      s += Name(e.b);
    }
    return s;
  }
  // Starts from an empty list, so the string holds this step's events alone.
  std::string Step() {
    std::vector<ContactEvent> events;
    world.Step(events);
    return Describe(events);
  }

  PhysicsWorld world;
};

TEST_F(PhysicsWorldTest, BodyWalkingThroughTriggerEntersStaysAndExits) {
  ShapeId trigger = Box({0, 0}, {2, 2}, true, 0);
  ShapeId unit = Box({-3, 0}, {0.5f, 1}, false, 7);
  std::vector<std::string> seen;
  // The trigger spans -1 to 1 and the unit is 0.25 wide to each side. At -1.25 its right edge is
  // exactly -1, which already enters; at 1.25 its left edge is 1, which still stays. The repeated
  // 3 shows that an exit is reported once.
  for (float x : {-3.0f, -1.25f, 0.0f, 1.25f, 3.0f, 3.0f}) {
    world.SetGeometry(unit, ShapeGeometry::Box({x, 0}, {0.5f, 1}));
    seen.push_back(Step());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "enter:1-2", "stay:1-2", "stay:1-2", "exit:1-2", ""}));
  EXPECT_FALSE(world.Touching(trigger, unit));
}

// One combination of trigger flags and bodies, with the expected answer; the name is printed when
// the case fails.
struct PairRuleCase {
  const char* name;
  bool triggerA, triggerB;
  uint32_t bodyA, bodyB;
  bool touches;
};

TEST_F(PhysicsWorldTest, PairRules) {
  const PairRuleCase cases[] = {
      {"trigger and moving body", true, false, 0, 1, true},
      {"moving trigger and static solid", true, false, 1, 0, true},
      {"two moving triggers", true, true, 1, 2, true},
      {"two solids never sense each other", false, false, 1, 2, false},
      {"static scenery never senses static scenery", true, true, 0, 0, false},
      {"parts of one body never sense each other", true, false, 3, 3, false},
  };
  for (const auto& c : cases) {
    // A world per case keeps pairs apart. The box reaches x = 0.5, where the circle has its
    // centre, so the shapes overlap every time and only the flags and bodies decide.
    PhysicsWorld fresh;
    ShapeId a = fresh.Create({ShapeGeometry::Box({0, 0}, {1, 1}), 0, c.triggerA, true, c.bodyA, nullptr});
    ShapeId b = fresh.Create({ShapeGeometry::Circle({0.5f, 0}, 0.5f), 0, c.triggerB, true, c.bodyB, nullptr});
    std::vector<ContactEvent> events;
    fresh.Step(events);
    EXPECT_EQ(fresh.Touching(a, b), c.touches) << c.name;
    EXPECT_EQ(events.size(), c.touches ? 1u : 0u) << c.name;
  }
}

TEST_F(PhysicsWorldTest, GeometryOverlapIsExactAndIncludesEdges) {
  struct Case {
    ShapeGeometry a, b;
    bool overlaps;
  };
  // From the box corner at (1, 1), a circle at 1.6 is about 0.85 away and misses with radius 0.5,
  // while one at 1.3 is about 0.42 away and hits. In the last row the bounding boxes overlap, but
  // the centres are about 1.70 apart against radii summing to 1.5.
  const Case cases[] = {
      {ShapeGeometry::Box({0, 0}, {2, 2}), ShapeGeometry::Box({2, 0}, {2, 2}), true},          // edges touch
      {ShapeGeometry::Box({0, 0}, {2, 2}), ShapeGeometry::Box({2.01f, 0}, {2, 2}), false},
      {ShapeGeometry::Box({0, 0}, {2, 2}), ShapeGeometry::Circle({1.6f, 1.6f}, 0.5f), false},  // near the corner
      {ShapeGeometry::Box({0, 0}, {2, 2}), ShapeGeometry::Circle({1.3f, 1.3f}, 0.5f), true},
      {ShapeGeometry::Circle({0, 0}, 1), ShapeGeometry::Circle({1.5f, 0}, 0.5f), true},
      {ShapeGeometry::Circle({0, 0}, 1), ShapeGeometry::Circle({1.2f, 1.2f}, 0.5f), false},
  };
  // Both argument orders must agree, since callers may pass the circle or the box first.
  for (const auto& c : cases) {
    EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlaps);
    EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlaps);
  }
  EXPECT_TRUE(ShapeContains(ShapeGeometry::Box({0, 0}, {2, 2}), {1, -1}));
  // The point lies inside the circle's bounding box but about 1.13 from its centre, outside radius
  // 1.
  EXPECT_FALSE(ShapeContains(ShapeGeometry::Circle({0, 0}, 1), {0.8f, 0.8f}));
}

TEST_F(PhysicsWorldTest, LayerMatrixDecidesWhichLayersSense) {
  ShapeId trigger = Box({0, 0}, {2, 2}, true, 0, 8);
  ShapeId unit = Box({0, 0}, {1, 1}, false, 1, 9);
  // Set as (9, 8) but read below as (8, 9): the matrix is symmetric, so the order of the layers
  // doesn't matter.
  world.Matrix().SetIgnore(9, 8, true);
  EXPECT_FALSE(world.Matrix().Collides(8, 9));
  EXPECT_TRUE(world.Matrix().Collides(8, 8));
  EXPECT_EQ(Step(), "");
  world.Matrix().SetIgnore(8, 9, false);
  EXPECT_EQ(Step(), "enter:1-2");
  world.Matrix().SetIgnore(8, 9, true);  // while inside: the pair ends at the next step
  EXPECT_EQ(Step(), "exit:1-2");
  world.Matrix().SetIgnore(8, 9, false);
  // The pair already ended in the previous step, so moving the unit to another ignored layer has
  // no exit left to report.
  world.SetLayer(unit, 10);
  world.Matrix().SetIgnore(8, 10, true);
  EXPECT_EQ(Step(), "");
  world.Matrix().SetIgnore(40, 8, true);  // out of range: ignored
  // Layer 9 was allowed again and the call with 40 changed nothing, so bit 10 is the only one
  // cleared.
  EXPECT_EQ(world.Matrix().Mask(8), ~(1u << 10));
  (void)trigger;
}

TEST_F(PhysicsWorldTest, ExitsComeBeforeEntersWithinAStep) {
  Box({0, 0}, {2, 2}, true, 0);    // 1
  Box({4, 0}, {2, 2}, true, 0);    // 2
  ShapeId unit = Box({0, 0}, {0.5f, 0.5f}, false, 1);  // 3
  EXPECT_EQ(Step(), "enter:1-3");
  // The unit leaves the first trigger, which ends at x = 1, and lands in the second, which spans 3
  // to 5, within a single step.
  world.SetGeometry(unit, ShapeGeometry::Box({4, 0}, {0.5f, 0.5f}));
  EXPECT_EQ(Step(), "exit:1-3 enter:2-3");
}

TEST_F(PhysicsWorldTest, DisableAndDestroyEndPairsAtOnce) {
  ShapeId trigger = Box({0, 0}, {2, 2}, true, 0);
  ShapeId unit = Box({0, 0}, {1, 1}, false, 1);
  Circle({0.5f, 0}, 0.25f, false, 2);
  // Shapes 2 and 3 overlap as well, but both are solid, so they form no pair.
  EXPECT_EQ(Step(), "enter:1-2 enter:1-3");

  std::vector<ContactEvent> exits;
  // The exit goes into the caller's list during the call, without waiting for a step.
  world.SetEnabled(unit, false, &exits);
  EXPECT_EQ(Describe(exits), "exit:1-2");
  EXPECT_EQ(Step(), "stay:1-3");  // no second exit, and a disabled shape stays out
  world.SetEnabled(unit, true);
  // Switching the unit back on starts its pair afresh with an enter, while the untouched pair
  // simply stays.
  EXPECT_EQ(Step(), "enter:1-2 stay:1-3");

  exits.clear();
  world.Destroy(trigger, &exits);
  ASSERT_EQ(exits.size(), 2u);  // names the destroyed shape by the id it had
  EXPECT_TRUE(exits[0].a == trigger && exits[0].b == unit && exits[1].a == trigger);
  EXPECT_FALSE(world.Alive(trigger));
  EXPECT_EQ(Step(), "");
  // A reused slot does not bring the old id back.
  ShapeId reborn = Box({0, 0}, {2, 2}, true, 0);
  // The slot index is the same, so an index alone can't tell the new shape from the destroyed one;
  // the whole id must be compared.
  EXPECT_EQ(reborn.index, trigger.index);
  EXPECT_FALSE(world.Alive(trigger));
  world.SetEnabled(trigger, false);  // stale ids are harmless
  // The older shape comes first in a pair, whichever one is the trigger: the new trigger is number
  // 4 and is named second.
  EXPECT_EQ(Step(), "enter:2-4 enter:3-4");
  EXPECT_EQ(world.Count(), 3u);
}

TEST_F(PhysicsWorldTest, QueriesFilterAndComeInCreationOrder) {
  // Created right to left, so index order and creation order differ.
  ShapeId far = Box({3, 0}, {1, 1}, false, 0, 1);
  ShapeId trig = Box({1.5f, 0}, {1, 1}, true, 0, 1);
  ShapeId wide = Box({0, 0}, {200, 0.5f}, false, 0, 2);  // one of the index's wide entries
  ShapeId near = Circle({-1, 0}, 0.5f, false, 0, 1);
  ShapeId probe = Box({1, 0}, {6, 2}, true, 0, 3);

  std::vector<ShapeId> out;
  // The probe is left out of its own result. Static shapes are found too, so the body rules for
  // contacts don't apply to queries.
  world.OverlapShape(probe, {~0u, true}, out);
  EXPECT_EQ(out, (std::vector<ShapeId>{far, trig, wide, near}));
  out.clear();
  // The mask admits layer 1 alone, which drops the wide box on layer 2, and the false flag drops
  // the trigger.
  world.OverlapShape(probe, {1u << 1, false}, out);
  EXPECT_EQ(out, (std::vector<ShapeId>{far, near}));

  EXPECT_EQ(world.OverlapPoint({1.5f, 0}, {}), trig);  // the oldest of trig and wide
  EXPECT_EQ(world.OverlapPoint({1.5f, 0}, {~0u, false}), wide);
  // The probe covers this point too, but the far box was created earlier and wins.
  EXPECT_EQ(world.OverlapPoint({3.5f, 0.5f}, {}), far);  // a corner counts
  EXPECT_FALSE(world.OverlapPoint({1.5f, 5}, {}).Valid());
  out.clear();
  world.OverlapPointAll({1.5f, 0}, {}, out);
  EXPECT_EQ(out, (std::vector<ShapeId>{trig, wide, probe}));

  out.clear();
  world.OverlapGeometry(ShapeGeometry::Box({-50, 0}, {1, 1}), {}, out);
  EXPECT_EQ(out, (std::vector<ShapeId>{wide}));

  // A disabled shape finds nothing when used as the probe, just as it isn't found by other
  // queries.
  world.SetEnabled(probe, false);
  out.clear();
  world.OverlapShape(probe, {}, out);
  EXPECT_TRUE(out.empty());
  world.SetEnabled(near, false);
  out.clear();
  world.OverlapPointAll({-1, 0}, {}, out);
  EXPECT_EQ(out, (std::vector<ShapeId>{wide}));
}

// The index must never change results: compare with testing every shape against every
// other, with wide and narrow shapes that creep (sliding past neighbours), jump, grow, change
// layer or trigger, switch off and go away, under a matrix that rules some layers out.
// Few triggers and many take different paths through the index.
class PhysicsWorldBruteForceTest : public PhysicsWorldTest, public ::testing::WithParamInterface<float> {};

TEST_P(PhysicsWorldBruteForceTest, IndexAgreesWithBruteForce) {
  const float triggerShare = GetParam();
  // The fixed seed repeats the same draws for a given standard library, so a failing round can be
  // run again.
  std::mt19937 rng(1234);
  std::uniform_real_distribution<float> x(-40, 40), y(-3, 3), size(0.1f, 3), unit(0, 1), creep(-0.6f, 0.6f);
  std::uniform_int_distribution<int> layer(0, 3);
  auto randomGeometry = [&] {
    // About one shape in twenty is 80 wide, as wide as the whole range of x positions, so it
    // overlaps many others.
    float w = unit(rng) < 0.05f ? 80 : size(rng);
    return unit(rng) < 0.5f ? ShapeGeometry::Box({x(rng), y(rng)}, {w, size(rng)})
                            : ShapeGeometry::Circle({x(rng), y(rng)}, w * 0.5f);
  };
  world.Matrix().SetIgnore(1, 2, true);
  world.Matrix().SetIgnore(3, 3, true);
  std::vector<ShapeId> ids;
  // Bodies 1 to 50 are each shared by up to six shapes, which exercises the same-body rule; about
  // three in ten shapes are static.
  for (int i = 0; i < 300; ++i)
    ids.push_back(world.Create({randomGeometry(), i % 4, unit(rng) < triggerShare, true, unit(rng) < 0.7f ? 1u + i % 50 : 0u,
                                nullptr}));

  for (int round = 0; round < 30; ++round) {
    // Taken by reference, because a destroyed shape's id is replaced in place by its successor's.
    for (ShapeId& id : ids) {
      float r = unit(rng);
      // One draw picks at most one change: 40% creep, 10% jump, 3% toggle, 3% change layer, 2%
      // flip the trigger flag, 2% are replaced, and the remaining 40% stay as they are.
      if (r < 0.4f) {
        ShapeGeometry g = world.Geometry(id);
        g.center.x += creep(rng);
        world.SetGeometry(id, g);
      } else if (r < 0.5f) world.SetGeometry(id, randomGeometry());
      else if (r < 0.53f) {
        // Switched off, a shape reports the exit of every pair it was in, and is in none after.
        std::vector<ShapeId> touched;
        // Partners must be collected before the toggle, which ends the pairs. If the shape was
        // off, the list is expected to be empty, and so are the exits.
        for (ShapeId other : ids)
          if (world.Touching(id, other)) touched.push_back(other);
        std::vector<ContactEvent> exits;
        world.SetEnabled(id, !world.Enabled(id), &exits);
        ASSERT_EQ(exits.size(), touched.size()) << "round " << round;
        for (ShapeId other : touched) EXPECT_FALSE(world.Touching(id, other));
      }
      else if (r < 0.56f) world.SetLayer(id, layer(rng));
      else if (r < 0.58f) world.SetTrigger(id, !world.IsTrigger(id));
      else if (r < 0.6f) {
        std::vector<ContactEvent> exits;
        size_t touched = 0;
        for (ShapeId other : ids) touched += world.Touching(id, other);
        world.Destroy(id, &exits);
        ASSERT_EQ(exits.size(), touched) << "round " << round;
        id = world.Create({randomGeometry(), 1, unit(rng) < triggerShare, true, 9, nullptr});
      }
    }
    std::vector<ContactEvent> events;
    world.Step(events);
    size_t expectedPairs = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
      for (size_t j = i + 1; j < ids.size(); ++j) {
        ShapeId a = ids[i], b = ids[j];
        if (!world.Enabled(a) || !world.Enabled(b)) continue;
        bool trig = world.IsTrigger(a) || world.IsTrigger(b);
        bool moving = world.Body(a) != 0 || world.Body(b) != 0;
        // Body 0 is shared by all static shapes and isn't a common body; static pairs are ruled
        // out by the moving test instead.
        bool sameBody = world.Body(a) != 0 && world.Body(a) == world.Body(b);
        bool layers = world.Matrix().Collides(world.Layer(a), world.Layer(b));
        bool expected = trig && moving && !sameBody && layers && ShapesOverlap(world.Geometry(a), world.Geometry(b));
        ASSERT_EQ(world.Touching(a, b), expected) << "round " << round << " pair " << i << "," << j;
        expectedPairs += expected;
      }
    }
    // Catches leftover pairs that the loop can't ask about, such as one still naming a destroyed
    // shape.
    EXPECT_EQ(world.PairCount(), expectedPairs);

    ShapeGeometry probe = randomGeometry();
    for (bool triggers : {true, false}) {
      std::vector<ShapeId> got, want;
      // The mask 0b0101 admits layers 0 and 2, which the plain check below spells out.
      world.OverlapGeometry(probe, {0b0101, triggers}, got);
      for (ShapeId id : ids)
        if (world.Enabled(id) && (world.Layer(id) == 0 || world.Layer(id) == 2) && (triggers || !world.IsTrigger(id)) &&
            ShapesOverlap(probe, world.Geometry(id)))
          want.push_back(id);
      // Replacements keep their predecessor's place in ids but have newer creation numbers, so the
      // list must be sorted to match the query's order.
      std::sort(want.begin(), want.end(),
                [&](ShapeId a, ShapeId b) { return world.CreationNumber(a) < world.CreationNumber(b); });
      ASSERT_EQ(got, want) << "round " << round;
    }
    if (round == 10) world.CompactCreationNumbers();  // keeps every order, so nothing above may change
  }
}

// With 300 shapes these shares give roughly 3, 15 and 150 triggers.
INSTANTIATE_TEST_SUITE_P(TriggerShares, PhysicsWorldBruteForceTest, ::testing::Values(0.01f, 0.05f, 0.5f));

}  // namespace
}  // namespace kw
