#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/game_harness.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_2d_system.h"
#include "platform/physics/rigidbody_2d.h"

namespace kw {
namespace {

using Lines = std::vector<std::string>;

// Writes "<object> <phase> <other object>" for every callback its object hears.
class Recorder : public Component {
 public:
  explicit Recorder(Lines& log) : _log(log) {}
  void OnTriggerEnter2D(Collider2D& other) override { Hear("enter", other, onEnter); }
  void OnTriggerStay2D(Collider2D& other) override { Hear("stay", other, onStay); }
  void OnTriggerExit2D(Collider2D& other) override { Hear("exit", other, onExit); }
  std::function<void(Collider2D&)> onEnter, onStay, onExit;

 private:
  void Hear(const char* phase, Collider2D& other, const std::function<void(Collider2D&)>& then) {
    _log.push_back(gameObject().Name() + " " + phase + " " + other.gameObject().Name());
    if (then) then(other);
  }
  Lines& _log;
};

// Walks along x through its body in the fixed step, as units do.
class Walker : public Component {
 public:
  float speed = 0;
  Vector2 seenBeforeMove, seenAfterMove;

 protected:
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody2D>();
    seenBeforeMove = body->Position();
    body->MovePosition(body->Position() + Vector2{speed * Time::DeltaTime(), 0});
    seenAfterMove = body->Position();
  }
};

class PhysicsComponentsTest : public ::testing::Test {
 protected:
  Engine& engine() { return harness.engine(); }

  GameObject& Zone(const std::string& name, float x, Vector2 size = {2, 2}, int layer = 0) {
    GameObject& o = engine().CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<BoxCollider2D>(size, Vector2{}, true);
    o.AddComponent<Recorder>(log);
    return o;
  }
  GameObject& Unit(const std::string& name, float x, int layer = 0) {
    GameObject& o = engine().CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition({x, 0, 0});
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>(Vector2{0.5f, 1});
    o.AddComponent<Recorder>(log);
    return o;
  }
  // Runs frames until n more physics steps have happened; returns what was heard.
  Lines FixedSteps(int n = 1) {
    log.clear();
    const auto target = StepCount() + n;
    while (StepCount() < target) harness.Step();
    return log;
  }
  long StepCount() { return std::lround(engine().Clock().fixedTime / engine().Clock().fixedDeltaTime); }

  Lines log;  // outlives the harness: objects torn down with it still report exits
  GameHarness harness;
};

TEST_F(PhysicsComponentsTest, UnitWalkingThroughZoneEntersStaysExitsOnBothSides) {
  Zone("trench", 0);  // x in [-1, 1]
  GameObject& unit = Unit("soldier", -1.6f);
  auto& walker = unit.AddComponent<Walker>();
  walker.speed = 10;  // 0.2 per step; the unit's body is 0.5 wide

  EXPECT_EQ(FixedSteps(), Lines{});  // right edge at -1.15 after this step's move
  EXPECT_EQ(FixedSteps(), (Lines{"trench enter soldier", "soldier enter trench"}));
  // MovePosition waits for the physics step.
  EXPECT_EQ(walker.seenAfterMove, walker.seenBeforeMove);
  EXPECT_NEAR(unit.GetComponent<Rigidbody2D>()->Position().x, -1.2f, 1e-4f);
  for (int i = 0; i < 12; ++i) ASSERT_EQ(FixedSteps(), (Lines{"trench stay soldier", "soldier stay trench"})) << i;
  EXPECT_NEAR(unit.transform().Position().x, 1.2f, 1e-4f);  // left edge 0.95: still inside
  EXPECT_EQ(FixedSteps(), (Lines{"trench exit soldier", "soldier exit trench"}));
  EXPECT_EQ(FixedSteps(3), Lines{});
}

TEST_F(PhysicsComponentsTest, MovePositionWaitsForThePhysicsStepAndTheLastCallWins) {
  GameObject& unit = Unit("soldier", 0);
  unit.transform().SetPosition({0, 0, 3});
  auto* body = unit.GetComponent<Rigidbody2D>();
  body->MovePosition({5, 1});
  body->MovePosition({2, 1});
  EXPECT_EQ(body->Position(), Vector2(0, 0));
  FixedSteps();
  EXPECT_EQ(unit.transform().Position(), Vector3(2, 1, 3));  // depth kept
  FixedSteps();
  EXPECT_EQ(body->Position(), Vector2(2, 1));  // a move is applied once
}

TEST_F(PhysicsComponentsTest, DisablingDeactivatingAndDestroyingEndPairs) {
  Zone("trench", 0);
  GameObject& unit = Unit("soldier", 0);
  FixedSteps(2);
  auto* body = unit.GetComponent<BoxCollider2D>();

  log.clear();
  body->SetEnabled(false);  // at once, both sides
  EXPECT_EQ(log, (Lines{"trench exit soldier", "soldier exit trench"}));
  EXPECT_EQ(FixedSteps(), Lines{});
  body->SetEnabled(true);
  EXPECT_EQ(FixedSteps(), (Lines{"trench enter soldier", "soldier enter trench"}));

  log.clear();
  unit.SetActive(false);  // an inactive object hears nothing; the other side hears the exit
  EXPECT_EQ(log, (Lines{"trench exit soldier"}));
  EXPECT_EQ(FixedSteps(), Lines{});
  unit.SetActive(true);
  EXPECT_EQ(FixedSteps(), (Lines{"trench enter soldier", "soldier enter trench"}));

  // Destroyed while inside: the exit comes when the destroy happens at the end of the frame,
  // while the soldier can still be read; the soldier, on its way out, hears nothing.
  std::string exitedName;
  engine().FindObjectOfType<Recorder>()->onExit = [&](Collider2D& other) { exitedName = other.gameObject().Name(); };
  log.clear();
  Destroy(unit);
  EXPECT_EQ(log, Lines{});
  harness.Step();
  EXPECT_EQ(log.back(), "trench exit soldier");
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& l) { return l.starts_with("soldier"); }), 0);
  EXPECT_EQ(exitedName, "soldier");
  EXPECT_EQ(FixedSteps(2), Lines{});
  EXPECT_EQ(engine().System<Physics2DSystem>().ColliderCount(), 1u);
}

TEST_F(PhysicsComponentsTest, HandlersThatDestroyOrSwitchOffWhileCallbacksGoOut) {
  // A mine that blows on the first touch: it switches its own trigger off and removes the
  // unit at once from inside the callback.
  GameObject& mine = Zone("mine", 0);
  GameObject& a = Unit("a", 0.1f);
  Unit("b", -0.1f);
  mine.GetComponent<Recorder>()->onEnter = [&](Collider2D& other) {
    mine.GetComponent<BoxCollider2D>()->SetEnabled(false);
    engine().DestroyImmediate(other.gameObject());
  };
  Lines heard = FixedSteps();
  // The first pair's enter reached the mine only, so only the mine hears its exit; the second
  // unit's enter was still queued when the mine went off, so nobody hears of that pair.
  EXPECT_EQ(heard, (Lines{"mine enter a", "mine exit a"}));
  EXPECT_EQ(FixedSteps(2), Lines{});
  (void)a;

  // A wire whose handler deactivates the unit that is due to hear the same stay.
  GameObject& wire = Zone("wire", 10);
  GameObject& c = Unit("c", 10);
  FixedSteps();
  wire.GetComponent<Recorder>()->onStay = [&](Collider2D&) { c.SetActive(false); };
  EXPECT_EQ(FixedSteps(), (Lines{"wire stay c", "wire exit c"}));
}

TEST_F(PhysicsComponentsTest, PartsOfOneBodyAndStaticSceneryNeverSenseEachOther) {
  // A soldier with a trigger sensor child; the collider is woken before the body exists.
  GameObject& soldier = engine().CreateObject("soldier");
  GameObject& sensor = engine().CreateObject("sensor", &soldier.transform());
  sensor.AddComponent<BoxCollider2D>(Vector2{0.3f, 0.3f}, Vector2{}, true);
  sensor.AddComponent<Recorder>(log);
  soldier.AddComponent<BoxCollider2D>(Vector2{0.5f, 1});
  soldier.AddComponent<Rigidbody2D>();
  soldier.AddComponent<Recorder>(log);
  // Two static volumes that overlap.
  Zone("trench", 5);
  Zone("wire", 5.5f);
  EXPECT_EQ(FixedSteps(2), Lines{});
  EXPECT_EQ(sensor.GetComponent<BoxCollider2D>()->AttachedRigidbody(), soldier.GetComponent<Rigidbody2D>());

  // The sensor, a trigger moved by the body, does sense the trench: and only the sensor's
  // object hears, not the body's root.
  soldier.GetComponent<BoxCollider2D>()->SetEnabled(false);
  soldier.transform().SetPosition({4.2f, 0, 0});
  EXPECT_EQ(FixedSteps(), (Lines{"sensor enter trench", "trench enter sensor"}));  // the sensor is older
}

TEST_F(PhysicsComponentsTest, LayerMatrixFiltersPairs) {
  constexpr int Player = 8, Enemy = 9, Proximity = 10;
  Physics2D::IgnoreLayerCollision(Player, Proximity);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(Proximity, Player));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(Enemy, Proximity));
  EXPECT_FALSE(Physics2D::GetLayerCollisionMask(Player).Contains(Proximity));
  Zone("mine", 0, {2, 2}, Proximity);
  Unit("friend", 0, Player);
  GameObject& foe = Unit("foe", 0.2f, Enemy);
  EXPECT_EQ(FixedSteps(), (Lines{"mine enter foe", "foe enter mine"}));
  // A layer change counts from the next step: the foe turning "Player" leaves the mine.
  foe.SetLayer(Player);
  EXPECT_EQ(FixedSteps(), (Lines{"mine exit foe", "foe exit mine"}));
  Physics2D::IgnoreLayerCollision(Player, Proximity, false);
  EXPECT_EQ(FixedSteps(), (Lines{"mine enter friend", "friend enter mine", "mine enter foe", "foe enter mine"}));
}

TEST_F(PhysicsComponentsTest, TransformPlacesShapesMirroringOffsetsAndScaling) {
  GameObject& root = engine().CreateObject("enemy");
  root.transform().SetPosition({5, 1, 2});
  root.transform().SetLocalEulerAngles({0, 180, 0});
  GameObject& child = engine().CreateObject("arm", &root.transform());
  child.transform().SetLocalPosition({0.3f, 0, 0});
  auto& box = child.AddComponent<BoxCollider2D>(Vector2{0.4f, 1}, Vector2{0.1f, 0.5f});
  auto& circle = root.AddComponent<CircleCollider2D>(0.5f, Vector2{1, 0});

  Bounds b = box.Bounds();  // mirrored: 0.3 + 0.1 to the left of the root
  EXPECT_NEAR(b.center.x, 4.6f, 1e-5f);
  EXPECT_NEAR(b.center.y, 1.5f, 1e-5f);
  EXPECT_NEAR(b.extents.x, 0.2f, 1e-5f);
  EXPECT_NEAR(b.center.z, 2.0f, 1e-5f);
  EXPECT_NEAR(circle.Bounds().center.x, 4.0f, 1e-5f);

  root.transform().SetLocalScale({2, 2, 1});
  root.transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn: the box's bounds turn too
  b = box.Bounds();
  EXPECT_NEAR(b.center.x, 5 - 2 * 0.5f, 1e-4f);
  EXPECT_NEAR(b.center.y, 1 + 2 * 0.4f, 1e-4f);
  EXPECT_NEAR(b.extents.x, 1.0f, 1e-4f);
  EXPECT_NEAR(b.extents.y, 0.4f, 1e-4f);
  EXPECT_NEAR(circle.Bounds().extents.x, 1.0f, 1e-4f);
  // Queries see the Transform as it is now.
  EXPECT_EQ(Physics2D::OverlapPoint({4.2f, 1.8f}), &box);
  EXPECT_TRUE(box.OverlapPoint({4.2f, 1.8f}));
}

TEST_F(PhysicsComponentsTest, QueriesFilterByLayerAndTriggerAndKeepCreationOrder) {
  constexpr int Player = 8, Enemy = 9, Proximity = 10;
  // Created right to left, so neither position nor layer gives this order.
  GameObject& e1 = Unit("e1", 2, Enemy);
  GameObject& barrel = engine().CreateObject("barrel");
  barrel.SetLayer(Proximity);
  barrel.transform().SetPosition({1, 0, 0});
  auto& barrelBody = barrel.AddComponent<CircleCollider2D>(0.4f);
  auto& barrelSensor = barrel.AddComponent<BoxCollider2D>(Vector2{1, 1}, Vector2{}, true);
  GameObject& p1 = Unit("p1", 0.5f, Player);
  GameObject& e2 = Unit("e2", -1, Enemy);
  GameObject& hidden = Unit("hidden", 0, Enemy);
  hidden.SetActive(false);

  GameObject& blast = engine().CreateObject("blast");
  auto& area = blast.AddComponent<CircleCollider2D>(3.0f, Vector2{}, true);
  auto* e1c = e1.GetComponent<Collider2D>();
  auto* e2c = e2.GetComponent<Collider2D>();
  LayerMask foes = LayerMask::Layer(Enemy) | LayerMask::Layer(Proximity);

  EXPECT_EQ(Physics2D::OverlapCollider(area, foes, true),
            (std::vector<Collider2D*>{e1c, &barrelBody, &barrelSensor, e2c}));
  EXPECT_EQ(Physics2D::OverlapCollider(area, foes, false), (std::vector<Collider2D*>{e1c, &barrelBody, e2c}));
  EXPECT_EQ(Physics2D::OverlapBoxAll({1.5f, 0}, {1.2f, 2}, LayerMask::Everything()),
            (std::vector<Collider2D*>{e1c, &barrelBody, &barrelSensor, &area}));
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), &barrelBody);
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}, LayerMask::Layer(Player)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPointAll({0.7f, 0}, LayerMask::Everything(), false),
            (std::vector<Collider2D*>{&barrelBody, p1.GetComponent<Collider2D>()}));

  // A unit moved in Update (no physics step since) is found where it is now.
  e2.transform().SetPosition({30, 0, 0});
  EXPECT_EQ(Physics2D::OverlapCollider(area, foes, false), (std::vector<Collider2D*>{e1c, &barrelBody}));
  area.SetEnabled(false);
  EXPECT_TRUE(Physics2D::OverlapCollider(area, foes).empty());
}

TEST_F(PhysicsComponentsTest, ReparentingAnywhereAboveUnderABodyRefreshesTheCollidersBody) {
  // A pack with a sensor on its strap, lying as static scenery over a static trench: static
  // scenery senses nothing.
  Zone("trench", 0);
  GameObject& pack = engine().CreateObject("pack");
  GameObject& strap = engine().CreateObject("strap", &pack.transform());
  GameObject& sensor = engine().CreateObject("sensor", &strap.transform());
  auto& sensorCollider = sensor.AddComponent<BoxCollider2D>(Vector2{0.3f, 0.3f}, Vector2{}, true);
  sensor.AddComponent<Recorder>(log);
  GameObject& soldier = Unit("soldier", 0.8f);  // clear of the sensor
  EXPECT_EQ(FixedSteps(), (Lines{"trench enter soldier", "soldier enter trench"}));

  // Picked up: the sensor's own parent stays the same, but now a body carries it. It senses
  // the trench, and never the soldier it belongs to.
  pack.transform().SetParent(&soldier.transform());
  EXPECT_EQ(sensorCollider.AttachedRigidbody(), soldier.GetComponent<Rigidbody2D>());
  EXPECT_EQ(FixedSteps(), (Lines{"trench enter sensor", "sensor enter trench", "trench stay soldier", "soldier stay trench"}));

  // Dropped again: static once more, so its pair with the trench ends.
  pack.transform().SetParent(nullptr);
  EXPECT_EQ(FixedSteps(), (Lines{"trench exit sensor", "sensor exit trench", "trench stay soldier", "soldier stay trench"}));
}

TEST_F(PhysicsComponentsTest, QueriesPlaceOnlyWhatChangedAndMissNoKindOfChange) {
  constexpr int Player = 8, Enemy = 9;
  std::vector<GameObject*> units;
  for (int i = 0; i < 20; ++i) units.push_back(&Unit("u" + std::to_string(i), static_cast<float>(3 * i), Player));
  auto& physics = engine().System<Physics2DSystem>();
  auto foundAt = [&](float x, int layer) { return Physics2D::OverlapPoint({x, 0}, LayerMask::Layer(layer)); };
  ASSERT_NE(foundAt(0, Player), nullptr);
  physics.SyncTransforms();
  EXPECT_EQ(physics.LastSyncCount(), 0u);

  // A move places that one collider only.
  units[1]->transform().SetPosition({100, 0, 0});
  EXPECT_EQ(foundAt(100, Player), units[1]->GetComponent<Collider2D>());
  EXPECT_EQ(physics.LastSyncCount(), 1u);

  // Changes that move nothing still reach the shapes.
  units[2]->SetLayer(Enemy);
  EXPECT_EQ(foundAt(6, Player), nullptr);
  EXPECT_NE(foundAt(6, Enemy), nullptr);
  GameObject& arm = engine().CreateObject("arm", &units[3]->transform());
  arm.transform().SetLocalPosition({0, 5, 0});
  auto& armCollider = arm.AddComponent<CircleCollider2D>(0.2f);
  units[3]->SetLayerRecursively(Enemy);
  EXPECT_EQ(Physics2D::OverlapPoint({9, 5}, LayerMask::Layer(Enemy)), &armCollider);
  arm.transform().SetParent(&units[4]->transform());  // the world place stays
  EXPECT_EQ(Physics2D::OverlapPoint({9, 5}, LayerMask::Layer(Enemy)), &armCollider);
  units[4]->transform().SetPosition({50, 0, 0});  // a parent's move carries it
  EXPECT_EQ(Physics2D::OverlapPoint({50 - 3, 5}, LayerMask::Layer(Enemy)), &armCollider);
  armCollider.SetRadius(2);
  EXPECT_EQ(Physics2D::OverlapPoint({50 - 3, 6.5f}, LayerMask::Layer(Enemy)), &armCollider);

  // Moved while switched off, found where it went once switched on.
  auto* c5 = units[5]->GetComponent<Collider2D>();
  c5->SetEnabled(false);
  units[5]->transform().SetPosition({-40, 0, 0});
  physics.SyncTransforms();
  c5->SetEnabled(true);
  EXPECT_EQ(foundAt(-40, Player), c5);
}

// Component classes and which trigger callbacks reach them.
struct HearsNothing : Component {};
struct HearsEnter : Component {
  void OnTriggerEnter2D(Collider2D&) override {}
};
struct HearsEnterByInheritance : HearsEnter {};
struct HearsExitPrivately : Component {
 private:
  void OnTriggerExit2D(Collider2D&) override {}
};
static_assert(TriggerCallbacksOf<HearsNothing>() == 0);
static_assert(TriggerCallbacksOf<BoxCollider2D>() == 0);
static_assert(TriggerCallbacksOf<HearsEnter>() == TriggerEnterCallback);
static_assert(TriggerCallbacksOf<HearsEnterByInheritance>() == TriggerEnterCallback);
static_assert(TriggerCallbacksOf<HearsExitPrivately>() == TriggerExitCallback);  // cannot be named: kept
static_assert(TriggerCallbacksOf<Recorder>() == (TriggerEnterCallback | TriggerStayCallback | TriggerExitCallback));

TEST_F(PhysicsComponentsTest, AHandlerAddedLaterHearsTheNextStep) {
  // A soldier whose object hears nothing walks into a trench; a handler added while inside
  // hears the stays from the next step on.
  Zone("trench", 0);
  GameObject& soldier = engine().CreateObject("soldier");
  soldier.AddComponent<Rigidbody2D>();
  soldier.AddComponent<BoxCollider2D>(Vector2{0.5f, 1});
  EXPECT_EQ(FixedSteps(), (Lines{"trench enter soldier"}));
  soldier.AddComponent<Recorder>(log);
  EXPECT_EQ(FixedSteps(), (Lines{"trench stay soldier", "soldier stay trench"}));
}

TEST_F(PhysicsComponentsTest, ShapesFollowingTheirBodyLandExactlyWhereTheirTransformsAre) {
  // A mirrored, turned, scaled body with a collider of its own and one on a child, moved by
  // steps: every step the world's shapes equal those the colliders' Transforms give, bit for bit.
  GameObject& soldier = engine().CreateObject("soldier");
  soldier.transform().SetPosition({0.1f, 0.3f, 2});
  soldier.transform().SetLocalEulerAngles({0, 180, 30});
  soldier.transform().SetLocalScale({1.3f, 0.7f, 1});
  auto& body = soldier.AddComponent<Rigidbody2D>();
  auto& own = soldier.AddComponent<BoxCollider2D>(Vector2{0.4f, 1}, Vector2{0.13f, 0.5f});
  GameObject& sensor = engine().CreateObject("sensor", &soldier.transform());
  sensor.transform().SetLocalPosition({0.37f, 0.21f, 0.5f});
  sensor.transform().SetLocalEulerAngles({0, 0, 17});
  auto& child = sensor.AddComponent<CircleCollider2D>(0.3f, Vector2{0.05f, -0.11f}, true);
  auto& physics = engine().System<Physics2DSystem>();
  auto same = [&](const Collider2D& c) {
    ShapeGeometry world = physics.World().Geometry(c.Shape());
    ShapeGeometry own = c.Geometry(c.transform().WorldAffine2D());
    return world.center == own.center && world.halfExtents == own.halfExtents && world.radius == own.radius;
  };
  for (int i = 0; i < 40; ++i) {
    body.MovePosition(body.Position() + Vector2{0.0137f * static_cast<float>(i), -0.0071f});
    if (i == 20) sensor.transform().SetLocalPosition({0.41f, 0.2f, 0});  // the child moves on its own
    FixedSteps();
    ASSERT_TRUE(same(own)) << i;
    ASSERT_TRUE(same(child)) << i;
  }
}

}  // namespace
}  // namespace kw
