// Cost of the frame's per-object work: Update dispatch and routine resumes, 10,000 objects.
//
// Budget: a frame's Update dispatch (Engine::Tick) within 1.5x of the baseline, a plain loop of
// virtual calls (not inlined) over as many components, allocated one by one by the engine as its
// own are. The baseline runs in the same process, and the run ends by printing engine ns per
// object-frame, baseline ns and their ratio, as this machine is shared and noisy; with
// --benchmark_repetitions, from the medians of the repetitions. The idle case
// adds three components per object that override no step: they must cost nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "median_reporter.h"
#include "platform/core/engine.h"

namespace kw {

// The baseline's component: a Counter with a public virtual step of its own, called by a plain
// loop. Outside the anonymous namespace, so the compiler cannot prove it has no subclass and
// turn the virtual call into a direct one.
struct PlainCounter : Component {
  int n = 0;
  virtual void Count();
};
__attribute__((noinline)) void PlainCounter::Count() { ++n; }

namespace {

constexpr int kObjects = 10000;

struct Counter : Component {
  int n = 0;
  void Update() override { ++n; }
};

struct Idle : Component {
  int data = 0;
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

void CountObjectFrames(benchmark::State& state) {
  state.counters["ns_per_object_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
  Engine engine;  // allocates the objects, one by one, as for the engine's own dispatch
  std::vector<PlainCounter*> counters;
  for (int i = 0; i < kObjects; ++i) counters.push_back(&engine.CreateObject("o").AddComponent<PlainCounter>());
  engine.Tick(1.0 / 60);
  for (auto _ : state) {
    for (PlainCounter* c : counters) c->Count();
    benchmark::ClobberMemory();
  }
  CountObjectFrames(state);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

void BM_UpdateDispatch(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kObjects; ++i) engine.CreateObject("o").AddComponent<Counter>();
  engine.Tick(1.0 / 60);
  for (auto _ : state) engine.Tick(1.0 / 60);
  CountObjectFrames(state);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

void BM_UpdateDispatchAmongIdleComponents(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kObjects; ++i) {
    GameObject& o = engine.CreateObject("o");
    o.AddComponent<Idle>();
    o.AddComponent<Counter>();
    o.AddComponent<Idle>();
    o.AddComponent<Idle>();
  }
  engine.Tick(1.0 / 60);
  for (auto _ : state) engine.Tick(1.0 / 60);
  CountObjectFrames(state);
}
BENCHMARK(BM_UpdateDispatchAmongIdleComponents)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kObjects; ++i) engine.CreateObject("o").AddComponent<Ticker>();
  engine.Tick(1.0 / 60);
  for (auto _ : state) engine.Tick(1.0 / 60);
  CountObjectFrames(state);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

void PrintRatio(const MedianReporter& r, const std::string& name, const std::string& baseline, double budget) {
  // Every benchmark here reports microseconds a frame of kObjects objects.
  const auto a = r.Median(name), b = r.Median(baseline);
  if (!a || !b || *b <= 0) return;
  const double ns = *a * 1000.0 / kObjects, baselineNs = *b * 1000.0 / kObjects;
  const double ratio = ns / baselineNs;
  std::printf("%-40s %6.2f ns/object-frame, %s %6.2f ns: %.2fx (budget %.1fx, medians of %zu) %s\n", name.c_str(), ns,
              baseline.c_str(), baselineNs, ratio, budget, r.Repetitions(name), ratio <= budget ? "ok" : "OVER");
}

}  // namespace
}  // namespace kw

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kw::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n");
  kw::PrintRatio(reporter, "BM_UpdateDispatch", "BM_PlainVirtualLoop", 1.5);
  kw::PrintRatio(reporter, "BM_UpdateDispatchAmongIdleComponents", "BM_PlainVirtualLoop", 1.5);
  benchmark::Shutdown();
  return 0;
}
