// Cost of the frame's per-object work: one Update dispatch per component, one routine resume.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace kw {
namespace {

struct Counter : Component {
  int n = 0;
  void Update() override { ++n; }
};

struct Ticker : Component {
  int n = 0;
  Routine Loop() {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  }
  void Start() override { StartRoutine(Loop()); }
};

constexpr int kObjects = 10000;

void BM_UpdateDispatch(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kObjects; ++i) engine.CreateObject("o").AddComponent<Counter>();
  engine.Tick(1.0 / 60);
  for (auto _ : state) engine.Tick(1.0 / 60);
  state.counters["ns_per_object_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kObjects; ++i) engine.CreateObject("o").AddComponent<Ticker>();
  engine.Tick(1.0 / 60);
  for (auto _ : state) engine.Tick(1.0 / 60);
  state.counters["ns_per_object_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw
