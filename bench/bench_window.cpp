// Drawing the mixed battle into the window, measured by the wall clock.
//
// What: the skirmish with 300 soldiers a side of every kind, fighting (as bench_battle sets it
// up), drawn at 1280 x 720 into the window with whatever renderer SDL gives it. Run under a
// display, for SDL's software renderer as
//   SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench_window
// and without the variable for the accelerated one (Mesa on the CPU here). Without a display
// the benchmark is skipped.
//
// Goal: a window frame within 1.3x of the baseline. Baseline, in the same run, in blocks of ten
// frames in turn: the same frame drawn into the engine's own software surface of the window's
// size (the screenshot path). Each frame is waited for (a pixel read back) before the clock stops.
// Counters: window_ms and surface_ms (median frames), ratio = window_ms / surface_ms,
// window_fps (frames a second the window could draw), tick_fps (whole frames, battle and
// drawing, as the game runs them without vsync). KW_BENCH_PICTURES=DIR keeps the last frame
// of each as window.png and surface.png in DIR.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"

#include "battle_setup.h"

namespace kw {
namespace {

using bench::Run;

using Clock = std::chrono::steady_clock;
constexpr double FrameTime = 1.0 / 60.0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void WaitForFrame(SdlRenderDevice& device) {
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(device.Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  benchmark::DoNotOptimize(px);
}

void BM_MixedBattleInWindow(benchmark::State& state) {
  const PixelSize size{1280, 720};
  std::string error;
  auto window = SdlWindowDevice::Open("bench_window", size, false, &error);
  if (!window && SDL_getenv("DISPLAY")) {
    SDL_Delay(200);  // a virtual display now and then refuses a connection: once more
    window = SdlWindowDevice::Open("bench_window", size, false, &error);
  }
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    for (auto _ : state) {}
    return;
  }
  state.SetLabel(window->RendererName() + ", drawn " + window->DrawingName());
  SdlSurfaceDevice surface(window->OutputSize());
  Run();
  Engine engine;
  RenderSystem& renderer = engine.System<RenderSystem>();
  renderer.SetDevice(window.get());
  bench::FieldArmies(engine, static_cast<int>(state.range(0)), bench::Mixed);
  // Both devices upload their pages before the clock runs.
  for (RenderDevice* d : {static_cast<RenderDevice*>(&surface), static_cast<RenderDevice*>(window.get())}) {
    renderer.SetDevice(d);
    renderer.DrawFrame();
    renderer.DrawFrame();
  }

  // In blocks, each device's first frame left out: a text keeps its texture for one device at a
  // time and makes it again on the other, which frame by frame would be all either measured.
  constexpr int Block = 10;
  std::vector<double> ours, baseline, ticks;
  auto frame = [&](SdlRenderDevice& device, bool tick) {
    const auto t0 = Clock::now();
    if (tick) engine.Tick(FrameTime);
    else renderer.DrawFrame();
    WaitForFrame(device);
    return Ms(Clock::now() - t0);
  };
  for (auto _ : state) {
    double blockMs = 0;
    renderer.SetDevice(window.get());
    frame(*window, false);
    for (int i = 0; i < Block; ++i) {
      ours.push_back(frame(*window, false));
      blockMs += ours.back();
    }
    for (int i = 0; i < Block; ++i) ticks.push_back(frame(*window, true));
    renderer.SetDevice(&surface);
    frame(surface, false);
    for (int i = 0; i < Block; ++i) baseline.push_back(frame(surface, false));
    state.SetIterationTime(blockMs / 1000 / Block);
  }
  if (const char* dir = SDL_getenv("KW_BENCH_PICTURES")) {
    // A window's surface keeps the frame once shown; a GPU's back buffer does not, so there it
    // is read before the frame is shown (without the layer over the world, if one is kept).
    const bool intoSurface = window->DrawingName() == "into the window's surface";
    Image shown;
    ScopedConnection last = renderer.OnDrawOverlay().Subscribe([&](RenderDevice& d) {
      if (&d == window.get() && !intoSurface) shown = window->ReadPixels();
    });
    renderer.SetDevice(window.get());
    // Twice: the second frame shows what is drawn over the world from its layer, where one is kept.
    renderer.DrawFrame();
    renderer.DrawFrame();
    if (intoSurface) shown = window->ReadPixels();
    WritePng(shown, std::string(dir) + "/window.png", nullptr);
    renderer.SetDevice(&surface);
    renderer.DrawFrame();
    surface.WritePng(std::string(dir) + "/surface.png", nullptr);
  }
  const double ms = Median(ours), base = Median(baseline), tick = Median(ticks);
  state.counters["window_ms"] = ms;
  state.counters["surface_ms"] = base;
  state.counters["ratio"] = base > 0 ? ms / base : 0;
  state.counters["window_fps"] = ms > 0 ? 1000 / ms : 0;
  state.counters["tick_fps"] = tick > 0 ? 1000 / tick : 0;
  renderer.SetDevice(nullptr);
}
BENCHMARK(BM_MixedBattleInWindow)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
}  // namespace kw
