// Physics step cost on a battlefield-sized strip: 3,000 kinematic bodies walking, 50 trigger
// volumes (trenches, wire, mines, win lines).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace kw {
namespace {

constexpr int Bodies = 3000;
constexpr int Triggers = 50;
constexpr float HalfLength = 200.0f;
constexpr float Step = 0.02f;

struct Walker {
  ShapeId id;
  Vector2 position;
  float velocity;
};

// bodiesAreTriggers: every body carries a trigger sensor, the worst case for pair finding.
void WorldStep(benchmark::State& state, bool bodiesAreTriggers) {
  PhysicsWorld world;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-HalfLength, HalfLength), y(-1.5f, 1.5f), speed(0.8f, 2.0f);
  for (int i = 0; i < Triggers; ++i) {
    float cx = -HalfLength + (i + 0.5f) * (2 * HalfLength / Triggers);
    world.Create({ShapeGeometry::Box({cx, 0}, {2.0f, 4.0f}), 1, true, true, 0, nullptr});
  }
  std::vector<Walker> walkers;
  for (int i = 0; i < Bodies; ++i) {
    Vector2 p{x(rng), y(rng)};
    ShapeId id = world.Create({ShapeGeometry::Box(p, {0.4f, 1.0f}), 2 + i % 2, bodiesAreTriggers, true,
                               static_cast<uint32_t>(i + 1), nullptr});
    walkers.push_back({id, p, (i % 2 ? -1.0f : 1.0f) * speed(rng)});
  }
  std::vector<ContactEvent> events;
  size_t eventCount = 0;
  for (auto _ : state) {
    for (Walker& w : walkers) {
      w.position.x += w.velocity * Step;
      if (w.position.x > HalfLength || w.position.x < -HalfLength) w.velocity = -w.velocity;
      world.SetGeometry(w.id, ShapeGeometry::Box(w.position, {0.4f, 1.0f}));
    }
    events.clear();
    world.Step(events);
    eventCount += events.size();
    benchmark::DoNotOptimize(events.data());
  }
  state.counters["events/step"] = benchmark::Counter(static_cast<double>(eventCount) / state.iterations());
  state.counters["pairs"] = static_cast<double>(world.PairCount());
}

void BM_WorldStep_3000Bodies_50Triggers(benchmark::State& s) { WorldStep(s, false); }
void BM_WorldStep_3000TriggerBodies_50Triggers(benchmark::State& s) { WorldStep(s, true); }
BENCHMARK(BM_WorldStep_3000Bodies_50Triggers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldStep_3000TriggerBodies_50Triggers)->Unit(benchmark::kMicrosecond);

class CallbackCounter : public Component {
 public:
  size_t count = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++count; }
  void OnTriggerStay2D(Collider2D&) override { ++count; }
  void OnTriggerExit2D(Collider2D&) override { ++count; }
};

// The same field built from game objects: each body a Rigidbody2D with a box collider, moved
// with MovePosition; the step applies the moves, syncs the shapes and calls the triggers'
// components.
void BM_PhysicsStep_3000Bodies_50Triggers(benchmark::State& state) {
  Engine engine;
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-HalfLength, HalfLength), y(-1.5f, 1.5f), speed(0.8f, 2.0f);
  std::vector<CallbackCounter*> counters;
  for (int i = 0; i < Triggers; ++i) {
    GameObject& o = engine.CreateObject("trigger");
    o.transform().SetPosition({-HalfLength + (i + 0.5f) * (2 * HalfLength / Triggers), 0, 0});
    o.SetLayer(1);
    o.AddComponent<BoxCollider2D>(Vector2{2.0f, 4.0f}, Vector2{}, true);
    counters.push_back(&o.AddComponent<CallbackCounter>());
  }
  struct Body {
    Rigidbody2D* body;
    float velocity;
  };
  std::vector<Body> bodies;
  for (int i = 0; i < Bodies; ++i) {
    GameObject& o = engine.CreateObject("unit");
    o.transform().SetPosition({x(rng), y(rng), 0});
    o.SetLayer(2 + i % 2);
    auto& rb = o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>(Vector2{0.4f, 1.0f}, Vector2{0, 0.5f});
    bodies.push_back({&rb, (i % 2 ? -1.0f : 1.0f) * speed(rng)});
  }
  Physics2DSystem& physics = engine.System<Physics2DSystem>();
  for (auto _ : state) {
    for (Body& b : bodies) {
      Vector2 p = b.body->Position();
      if (p.x > HalfLength || p.x < -HalfLength) b.velocity = -b.velocity;
      b.body->MovePosition(p + Vector2{b.velocity * Step, 0});
    }
    physics.FixedStep();
  }
  size_t callbacks = 0;
  for (auto* c : counters) callbacks += c->count;
  state.counters["trigger callbacks/step"] = benchmark::Counter(static_cast<double>(callbacks) / state.iterations());
}
BENCHMARK(BM_PhysicsStep_3000Bodies_50Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw
