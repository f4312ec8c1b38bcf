// Physics step cost on a battlefield-sized strip: 3,000 kinematic bodies walking, 50 trigger
// volumes (trenches, wire, mines, win lines).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/physics/physics_world.h"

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

}  // namespace
}  // namespace kw
