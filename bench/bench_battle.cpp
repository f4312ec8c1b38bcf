// One frame of battle simulation: the skirmish with N soldiers a side alive and fighting
// (walking, trenches, aiming, shooting, traces, the front-most search), everything the frame
// runs (physics, updates, routines, animators, tweens) with the null render and audio devices.
// Goals: the mixed army at 1,500 a side in 0.7 ms a frame on one core and within 2.3x of the
// riflemen-only army's frame, and its cost per soldier flat: at 3,000 a side within 1.15x of what
// it is at 500 (printed at the end of the run).
//
// At 4x (BM_FourTimesDrawnFrame) a drawn frame runs four battle frames and draws the last, here
// with the software renderer at 1280 x 720: goal, the four frames and their drawing of the
// 1,500-a-side field in 16.7 ms (a 60 Hz display's frame). Baseline: the same four frames
// without drawing, timed in the same run (sim_ms), so draw_ms says what the picture costs.
//
// Two armies: riflemen only (BM_BattleFrame), and a mixed one (BM_MixedBattleFrame) of every
// soldier kind, four riflemen in ten with two bombers, a machine-gunner, a sentry, a
// flamethrower and a field-gun crew, so grenades and shells fly all the time, on a field with
// barbed wire and mines. With vehicles (BM_VehicleBattleFrame), the mixed army with one unit in
// ten a tank, an armoured car or a camel rider in turn, their machine guns and cannons firing,
// and each side's fixed weapons behind its line: a field gun, a machine-gun nest, a rifle post
// and an armoured train.
//
// The soldiers are made too tough to die, so the count stays fixed while they fight. Baseline: a
// plain loop over the same soldiers as bare structs doing the least a frame must (move, the
// front-most search, one range test each), so the ratio says what the engine and the game's
// objects cost on top, whatever the machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "battle/game_content.h"
#include "battle/level_manager.h"
#include "battle/player_spawner.h"
#include "combat/explosion.h"
#include "combat/explosive_templates.h"
#include "combat/grenade.h"
#include "combat/health.h"
#include "combat/range_manager.h"
#include "core/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/object_templates.h"
#include "platform/core/scene_manager.h"
#include "core/game_run.h"
#include "platform/random/random.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "scenes/game_scenes.h"
#include "scenes/skirmish_director.h"
#include "scenes/skirmish_scene.h"
#include "units/emplacement.h"
#include "units/soldier_controller.h"
#include "units/unit_controller.h"

#include "battle_setup.h"

namespace kw {
namespace {

using bench::Army;
using bench::Mixed;
using bench::Riflemen;
using bench::FieldArmies;
using bench::Run;
using bench::Vehicles;

constexpr double FrameTime = 1.0 / 60.0;

// The mixed army with every fifth of its places a vehicle: a tank, an armoured car and a camel
// rider in turn (one in ten of the men, as the waves send them).

struct Battle {
  Engine engine;
  Battle(int perSide, const Army& army) { FieldArmies(engine, perSide, army); }
};

// The baseline: bare soldiers, no engine.
struct BareSoldier {
  float x, y, speed, reach;
  bool player, inReach;
};

std::vector<BareSoldier> BareArmies(int perSide) {
  RandomStream random(1);
  std::vector<BareSoldier> soldiers;
  for (int i = 0; i < 2 * perSide; ++i) {
    const bool player = i % 2 == 0;
    soldiers.push_back({(player ? -1.0f : 1.0f) * random.Range(1.2f, 5.0f), random.Range(-2.7f, 3.75f),
                        random.Range(0.45f, 0.65f), random.Range(5.25f, 5.75f), player, false});
  }
  return soldiers;
}

void PlainFrame(std::vector<BareSoldier>& soldiers) {
  float frontEnemy = 1e30f, frontPlayer = -1e30f;
  for (const BareSoldier& s : soldiers) {
    if (s.player) frontPlayer = std::max(frontPlayer, s.x);
    else frontEnemy = std::min(frontEnemy, s.x);
  }
  for (BareSoldier& s : soldiers) {
    s.inReach = std::abs(s.x - (s.player ? frontEnemy : frontPlayer)) <= s.reach;
    if (!s.inReach) s.x += (s.player ? 1 : -1) * s.speed * static_cast<float>(FrameTime);
  }
  benchmark::DoNotOptimize(soldiers.data());
}

// Seconds per plain frame, timed here so the ratio comes from the same moment of the machine.
double PlainFrameSeconds(int perSide) {
  std::vector<BareSoldier> soldiers = BareArmies(perSide);
  constexpr int Frames = 20000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Frames; ++i) PlainFrame(soldiers);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / Frames;
}

void RunBattle(benchmark::State& state, const Army& army) {
  const int perSide = static_cast<int>(state.range(0));
  Battle battle(perSide, army);
  size_t shooting = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) battle.engine.Tick(FrameTime);
  const double frameSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / static_cast<double>(state.iterations());
  for (SoldierController* s : FindObjectsOfType<SoldierController>()) shooting += s->CurrentState() >= 6;
  state.counters["alive"] = static_cast<double>(RangeManager::Instance->Players().size() +
                                                RangeManager::Instance->Enemies().size());
  state.counters["fighting"] = static_cast<double>(shooting);
  // What is in the air and on the ground at the end: thrown grenades and explosions not yet gone.
  state.counters["grenades"] = static_cast<double>(FindObjectsOfType<Grenade>().size());
  state.counters["blasts"] = static_cast<double>(FindObjectsOfType<Explosion>(true).size());
  const double plain = PlainFrameSeconds(perSide);
  state.counters["plain_us"] = plain * 1e6;
  state.counters["x_plain"] = frameSeconds / plain;
}

void BM_BattleFrame(benchmark::State& state) { RunBattle(state, Riflemen); }
BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(500)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlainLoopBaseline(benchmark::State& state) {
  std::vector<BareSoldier> soldiers = BareArmies(static_cast<int>(state.range(0)));
  for (auto _ : state) PlainFrame(soldiers);
}
void BM_MixedBattleFrame(benchmark::State& state) { RunBattle(state, Mixed); }
BENCHMARK(BM_MixedBattleFrame)->Arg(100)->Arg(500)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
void BM_VehicleBattleFrame(benchmark::State& state) { RunBattle(state, Vehicles); }
BENCHMARK(BM_VehicleBattleFrame)->Arg(100)->Arg(500)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK(BM_PlainLoopBaseline)->Arg(100)->Arg(500)->Arg(1500)->Unit(benchmark::kMicrosecond);

void FourBattleFrames(Engine& engine, bool draw) {
  for (int i = 0; i < 4; ++i) engine.Tick(FrameTimes{FrameTime, FrameTime / 4, draw && i == 3});
}

void BM_FourTimesDrawnFrame(benchmark::State& state) {
  const int perSide = static_cast<int>(state.range(0));
  Battle battle(perSide, Riflemen);
  SdlSurfaceDevice surface({1280, 720});
  RenderSystem& render = battle.engine.System<RenderSystem>();
  render.SetDevice(&surface);
  FourBattleFrames(battle.engine, true);  // the art painted for this size
  double drawn = 0, simulated = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    FourBattleFrames(battle.engine, true);
    drawn += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    start = std::chrono::steady_clock::now();
    FourBattleFrames(battle.engine, false);
    simulated += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  render.SetDevice(nullptr);
  const double n = static_cast<double>(state.iterations());
  state.counters["ms"] = drawn / n * 1e3;
  state.counters["sim_ms"] = simulated / n * 1e3;
  state.counters["draw_ms"] = (drawn - simulated) / n * 1e3;
  state.counters["budget_ms"] = 1000.0 / 60;
}
BENCHMARK(BM_FourTimesDrawnFrame)->Arg(1500)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each case's time a frame so the mixed army's goals can be printed once all have run.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred) _millis[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string mixed = "BM_MixedBattleFrame/";
    auto at = [&](int n) { return _millis.count(mixed + std::to_string(n)) ? _millis[mixed + std::to_string(n)] : 0.0; };
    std::printf("\n");
    if (at(1500) > 0) std::printf("mixed army, 1,500 a side: %.3f ms a frame  (budget 0.700 ms)%s\n", at(1500), at(1500) <= 0.7 ? "" : "  OVER");
    const double riflemen = _millis.count("BM_BattleFrame/1500") ? _millis["BM_BattleFrame/1500"] : 0.0;
    if (at(1500) > 0 && riflemen > 0) {
      const double r = at(1500) / riflemen;
      std::printf("mixed army over riflemen only, 1,500 a side: %.2fx  (budget 2.30x)%s\n", r, r <= 2.3 ? "" : "  OVER");
    }
    for (int n : {500, 1500, 3000})
      if (at(n) > 0) std::printf("mixed army, %4d a side: %6.1f ns a soldier\n", n, at(n) * 1e6 / (2 * n));
    if (at(500) > 0 && at(3000) > 0) {
      const double r = at(3000) / at(500) / 6;
      std::printf("mixed army, a soldier's share at 3,000 vs at 500 a side: %.2fx  (budget 1.15x)%s\n", r, r <= 1.15 ? "" : "  OVER");
    }
  }

 private:
  std::map<std::string, double> _millis;  // the cases' unit, milliseconds
};

}  // namespace
}  // namespace kw

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kw::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
