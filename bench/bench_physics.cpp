// Physics step cost on the battlefield, with its baselines in the same run.
//
// Budgets (checked by the ratios printed at the end of every run):
//  - the physics step through game objects, 3,000 walking bodies and 50 trigger volumes, within
//    3x of a plain sort-and-sweep finding the same pairs (PlainSortAndSweep below, ~50 lines);
//    it was 7.2x before the broad phase was grouped by layer and the sync followed only changes;
//  - a bunched battle (1,500 soldiers a side, each a body with a sensor child, in a front 12
//    units wide, under the battle's layer matrix: soldiers never sense soldiers) within 2x of
//    the same armies spread over the map (x from -28 to 28); a single sweep along x made the
//    bunched case quadratic (5.1 ms a step);
//  - the bunched case growing linearly: the time per soldier at 500, 1,000 and 1,500 a side
//    stays level (the ratio of 1,500 to 500 near 1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_2d_system.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace kw {
namespace {

constexpr int Bodies = 3000;
constexpr int Triggers = 50;
constexpr float HalfLength = 200.0f;
constexpr float Step = 0.02f;
constexpr Vector2 BodySize{0.4f, 1.0f};
constexpr Vector2 TriggerSize{2.0f, 4.0f};

// The field both the baseline and the engine step: bodies walking at random speeds, bouncing
// at the ends; trigger volumes evenly spaced. Layer 1 for triggers, 2 and 3 for the sides.
struct Field {
  std::vector<Vector2> triggers;
  std::vector<Vector2> bodies;
  std::vector<float> speeds;
  Field() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-HalfLength, HalfLength), y(-1.5f, 1.5f), speed(0.8f, 2.0f);
    for (int i = 0; i < Triggers; ++i) triggers.push_back({-HalfLength + (i + 0.5f) * (2 * HalfLength / Triggers), 0});
    for (int i = 0; i < Bodies; ++i) {
      bodies.push_back({x(rng), y(rng)});
      speeds.push_back((i % 2 ? -1.0f : 1.0f) * speed(rng));
    }
  }
};

// The baseline: a plain sort and sweep over boxes, with the same pair rules (a trigger on one
// side, a body on one side, not one body, layers that touch: all do here).
void BM_PlainSortAndSweep_3000Bodies_50Triggers(benchmark::State& state) {
  struct Box {
    float minX, minY, maxX, maxY;
    float speed;
    uint32_t id, body;
    bool trigger;
  };
  Field field;
  std::vector<Box> boxes;
  for (Vector2 t : field.triggers)
    boxes.push_back({t.x - 1, t.y - 2, t.x + 1, t.y + 2, 0, static_cast<uint32_t>(boxes.size()), 0, true});
  for (int i = 0; i < Bodies; ++i) {
    Vector2 p = field.bodies[i];
    boxes.push_back({p.x - 0.2f, p.y, p.x + 0.2f, p.y + 1, field.speeds[i], static_cast<uint32_t>(boxes.size()),
                     static_cast<uint32_t>(i + 1), false});
  }
  std::vector<uint64_t> pairs;
  for (auto _ : state) {
    for (Box& b : boxes) {
      if (b.body == 0) continue;
      float x = b.minX + 0.2f;
      if (x > HalfLength || x < -HalfLength) b.speed = -b.speed;
      x += b.speed * Step;
      b.minX = x - 0.2f;
      b.maxX = x + 0.2f;
    }
    for (size_t i = 1; i < boxes.size(); ++i) {
      Box v = boxes[i];
      size_t j = i;
      for (; j > 0 && boxes[j - 1].minX > v.minX; --j) boxes[j] = boxes[j - 1];
      boxes[j] = v;
    }
    pairs.clear();
    for (size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      for (size_t j = i + 1; j < boxes.size() && boxes[j].minX <= a.maxX; ++j) {
        const Box& b = boxes[j];
        if (!(a.trigger || b.trigger) || (a.body | b.body) == 0 || a.body == b.body) continue;
        if (a.minY <= b.maxY && b.minY <= a.maxY) pairs.push_back(uint64_t{std::min(a.id, b.id)} << 32 | std::max(a.id, b.id));
      }
    }
    benchmark::DoNotOptimize(pairs.data());
  }
  state.counters["pairs"] = static_cast<double>(pairs.size());
}
// The machine is shared: each case runs five times and the ratios use the fastest run, the
// one least disturbed by others.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
#define KW_PHYSICS_BENCH(name)                                                                          \
  BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics( \
      "min", Fastest)

KW_PHYSICS_BENCH(BM_PlainSortAndSweep_3000Bodies_50Triggers);

// The world alone, shapes placed by hand: the broad phase, pair bookkeeping and events.
void BM_WorldStep_3000Bodies_50Triggers(benchmark::State& state) {
  Field field;
  PhysicsWorld world;
  for (Vector2 t : field.triggers) world.Create({ShapeGeometry::Box(t, TriggerSize), 1, true, true, 0, nullptr});
  std::vector<ShapeId> ids;
  std::vector<Vector2> positions = field.bodies;
  std::vector<float> speeds = field.speeds;
  for (int i = 0; i < Bodies; ++i)
    ids.push_back(world.Create({ShapeGeometry::Box(positions[i] + Vector2{0, 0.5f}, BodySize), 2 + i % 2, false, true,
                                static_cast<uint32_t>(i + 1), nullptr}));
  std::vector<ContactEvent> events;
  for (auto _ : state) {
    for (int i = 0; i < Bodies; ++i) {
      Vector2& p = positions[i];
      if (p.x > HalfLength || p.x < -HalfLength) speeds[i] = -speeds[i];
      p.x += speeds[i] * Step;
      world.SetGeometry(ids[i], ShapeGeometry::Box(p + Vector2{0, 0.5f}, BodySize));
    }
    events.clear();
    world.Step(events);
    benchmark::DoNotOptimize(events.data());
  }
  state.counters["pairs"] = static_cast<double>(world.PairCount());
}
KW_PHYSICS_BENCH(BM_WorldStep_3000Bodies_50Triggers);

class TriggerCounter : public Component {
 public:
  size_t count = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++count; }
  void OnTriggerStay2D(Collider2D&) override { ++count; }
  void OnTriggerExit2D(Collider2D&) override { ++count; }
};

// A soldier's other parts: they hear no trigger callbacks, but an object walks past them.
class Health : public Component {
 public:
  float hp = 100;
};

// A body walking along x, turning back past +-half.
struct Walker {
  Rigidbody2D* body;
  float speed;
};

// The timed loop of the game-object fields: every walker moves with MovePosition, then the
// physics steps; reports the trigger callbacks a step.
void WalkAndStep(benchmark::State& state, std::vector<Walker>& walkers, float half, Physics2DSystem& physics,
                 const std::vector<TriggerCounter*>& counters) {
  for (auto _ : state) {
    for (Walker& w : walkers) {
      Vector2 p = w.body->Position();
      if (p.x > half || p.x < -half) w.speed = -w.speed;
      w.body->MovePosition(p + Vector2{w.speed * Step, 0});
    }
    physics.FixedStep();
  }
  size_t callbacks = 0;
  for (auto* c : counters) callbacks += c->count;
  state.counters["trigger callbacks/step"] = benchmark::Counter(static_cast<double>(callbacks) / state.iterations());
}

// The same field built from game objects: each body a Rigidbody2D with a box collider, moved
// with MovePosition; the step applies the moves, syncs the shapes and calls the triggers'
// components.
void BM_PhysicsStep_3000Bodies_50Triggers(benchmark::State& state) {
  Field field;
  Engine engine;
  std::vector<TriggerCounter*> counters;
  for (Vector2 t : field.triggers) {
    GameObject& o = engine.CreateObject("trigger");
    o.transform().SetPosition({t.x, t.y, 0});
    o.SetLayer(1);
    o.AddComponent<BoxCollider2D>(TriggerSize, Vector2{}, true);
    counters.push_back(&o.AddComponent<TriggerCounter>());
  }
  std::vector<Walker> bodies;
  for (int i = 0; i < Bodies; ++i) {
    GameObject& o = engine.CreateObject("unit");
    o.transform().SetPosition({field.bodies[i].x, field.bodies[i].y, 0});
    o.SetLayer(2 + i % 2);
    auto& rb = o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>(BodySize, Vector2{0, 0.5f});
    o.AddComponent<Health>();
    bodies.push_back({&rb, field.speeds[i]});
  }
  WalkAndStep(state, bodies, HalfLength, engine.System<Physics2DSystem>(), counters);
}
KW_PHYSICS_BENCH(BM_PhysicsStep_3000Bodies_50Triggers);

// The battle: soldiers of both sides, each a body (solid box on its side's layer) with a
// trigger sensor child on the same layer, walking at the foe and turning at the edges of
// their stretch; trenches, wire and mines spread over the whole map in a pattern that repeats
// every 4 units, on "Default" and "Proximity"; the win lines at both ends. Soldiers never
// sense soldiers. Every soldier overlaps about as many volumes wherever the stretch lies.
constexpr int Player = 8, Enemy = 9, Proximity = 10;
constexpr float MapHalf = 28.0f;

void Battle(benchmark::State& state, int perSide, float halfFront) {
  Engine engine;
  Physics2D::IgnoreLayerCollision(Player, Player);
  Physics2D::IgnoreLayerCollision(Enemy, Enemy);
  Physics2D::IgnoreLayerCollision(Player, Enemy);
  std::vector<TriggerCounter*> counters;
  auto volume = [&](float x, Vector2 size, int layer) {
    GameObject& o = engine.CreateObject("volume");
    o.transform().SetPosition({x, 0, 0});
    o.SetLayer(layer);
    o.AddComponent<BoxCollider2D>(size, Vector2{}, true);
    counters.push_back(&o.AddComponent<TriggerCounter>());
  };
  for (float x = -MapHalf; x < MapHalf; x += 4) {
    volume(x + 0.8f, {1.6f, 4}, 0);         // trench
    volume(x + 2.4f, {0.8f, 4}, Proximity);  // wire
    volume(x + 3.4f, {0.4f, 0.4f}, Proximity);  // mine
  }
  volume(-MapHalf - 0.5f, {0.5f, 6}, 0);
  volume(MapHalf + 0.5f, {0.5f, 6}, 0);

  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(-halfFront, halfFront), y(-1.5f, 1.5f), speed(0.9f, 1.1f);
  std::vector<Walker> soldiers;
  for (int i = 0; i < 2 * perSide; ++i) {
    const bool player = i % 2 == 0;
    GameObject& o = engine.CreateObject("soldier");
    o.transform().SetPosition({x(rng), y(rng), 0});
    auto& rb = o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>(BodySize, Vector2{0, 0.5f});
    o.AddComponent<Health>();
    GameObject& sensor = engine.CreateObject("sensor", &o.transform());
    sensor.transform().SetLocalPosition({0.3f, 0.5f, 0});
    sensor.AddComponent<BoxCollider2D>(Vector2{0.3f, 0.3f}, Vector2{}, true);
    o.SetLayerRecursively(player ? Player : Enemy);
    soldiers.push_back({&rb, (player ? 1.0f : -1.0f) * speed(rng)});
  }
  WalkAndStep(state, soldiers, halfFront, engine.System<Physics2DSystem>(), counters);
  state.counters["soldiers"] = 2.0 * perSide;
}

void BM_Battle_Spread(benchmark::State& s) { Battle(s, static_cast<int>(s.range(0)), MapHalf); }
void BM_Battle_Bunched(benchmark::State& s) { Battle(s, static_cast<int>(s.range(0)), 6.0f); }
KW_PHYSICS_BENCH(BM_Battle_Spread)->Arg(1500);
KW_PHYSICS_BENCH(BM_Battle_Bunched)->Arg(500)->Arg(1000)->Arg(1500);

// Keeps each case's fastest time per iteration so the ratios can be printed once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")
        _micros[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] =
            r.GetAdjustedRealTime();  // in the runs' unit, microseconds
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto ratio = [&](const char* label, const std::string& a, const std::string& b, double budget, double per = 1) {
      if (!_micros.count(a) || !_micros.count(b)) return;
      const double r = _micros[a] / _micros[b] / per;
      std::printf("%-54s %8.1f us / %8.1f us%s = %5.2fx  (budget %.2fx)%s\n", label, _micros[a], _micros[b],
                  per == 1 ? "" : " / 3", r, budget,
                  r <= budget ? "" : "  OVER");
    };
    std::printf("\n");
    ratio("physics step vs plain sort-and-sweep", "BM_PhysicsStep_3000Bodies_50Triggers",
          "BM_PlainSortAndSweep_3000Bodies_50Triggers", 3.0);
    ratio("bunched vs spread, 1,500 a side", "BM_Battle_Bunched/1500", "BM_Battle_Spread/1500", 2.0);
    for (int n : {500, 1000, 1500}) {
      const std::string name = "BM_Battle_Bunched/" + std::to_string(n);
      if (_micros.count(name)) std::printf("bunched, %4d a side: %6.1f ns a soldier\n", n, _micros[name] * 1e3 / (2 * n));
    }
    ratio("bunched, a soldier's share at 1,500 vs at 500 a side", "BM_Battle_Bunched/1500", "BM_Battle_Bunched/500", 1.25,
          3.0);
  }

 private:
  std::map<std::string, double> _micros;
};

}  // namespace
}  // namespace kw

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kw::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
