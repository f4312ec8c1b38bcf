// 5,000 (and 500) sprites submitted, sorted, batched and drawn per frame: into a null device (the CPU
// side alone), with SDL's software renderer into a 1280 x 720 surface, and with the accelerated
// window renderer where a display is available (vsync off, so the figure is the draw cost).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_device.h"
#include "platform/render/painter.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_renderer.h"

namespace kw {
namespace {

// Appended, not "s" + std::to_string(i): GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
std::string SpriteName(int i) {
  std::string name = "s";
  name += std::to_string(i);
  return name;
}

const SpriteAtlas& BenchAtlas() {
  static const SpriteAtlas atlas = [] {
    AtlasBuilder b;
    for (int i = 0; i < 10; ++i) {
      Painter p(48, 64);
      p.FillRoundedRect({8, 16, 32, 40}, 6, Color(0.3f + i * 0.05f, 0.5f, 0.3f));
      p.FillCircle({24, 10}, 8, Color::Hex(0xD9B38C));
      p.Line({4, 30}, {46, 20}, Color::Hex(0x4A3520), 3);
      b.Add(SpriteName(i), p.ToImage(), {{0.5f, 0}, 64, {}});
    }
    return b.Build();
  }();
  return atlas;
}

// A battlefield's worth of soldiers, all inside the view, a few of them flashing or mirrored.
void Populate(Engine& engine, int count) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.5f, 4.0f);
  GameObject& cam = engine.CreateObject("Main Camera");
  cam.AddComponent<Camera>();
  for (int i = 0; i < count; ++i) {
    GameObject& go = engine.CreateObject("soldier");
    go.transform().SetPosition({x(rng), y(rng), 0});
    if (i % 2) go.transform().SetEulerAngles({0, 180, 0});
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite(BenchAtlas().Get(SpriteName(i % 10)));
    sr.SetSortingOrder(i % 4);
    if (i % 50 == 0) sr.SetMaterial(Material::Flash(Color::white(), 0.5f));
  }
}

void Report(benchmark::State& state, const RenderDevice& device) {
  state.counters["sprites"] = static_cast<double>(state.range(0));
  state.counters["draw_calls"] = device.FrameStats().drawCalls;
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SpritesSubmitOnly(benchmark::State& state) {
  Engine engine;
  Populate(engine, static_cast<int>(state.range(0)));
  NullRenderDevice device({1280, 720});
  engine.System<RenderSystem>().SetDevice(&device);
  for (auto _ : state) engine.System<RenderSystem>().DrawFrame();
  Report(state, device);
}
BENCHMARK(BM_SpritesSubmitOnly)->Arg(5000)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SpritesSoftware(benchmark::State& state) {
  Engine engine;
  Populate(engine, static_cast<int>(state.range(0)));
  SdlSurfaceDevice device({1280, 720});
  engine.System<RenderSystem>().SetDevice(&device);
  for (auto _ : state) engine.System<RenderSystem>().DrawFrame();
  Report(state, device);
}
BENCHMARK(BM_SpritesSoftware)->Arg(5000)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_SpritesAccelerated(benchmark::State& state) {
  std::string error;
  auto device = SdlWindowDevice::Open("bench_render", {1280, 720}, false, &error);
  if (!device) {
    state.SkipWithError(("no window: " + error).c_str());
    for (auto _ : state) {}
    return;
  }
  state.SetLabel(device->RendererName());
  Engine engine;
  Populate(engine, static_cast<int>(state.range(0)));
  engine.System<RenderSystem>().SetDevice(device.get());
  for (auto _ : state) engine.System<RenderSystem>().DrawFrame();
  Report(state, *device);
}
BENCHMARK(BM_SpritesAccelerated)->Arg(5000)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kw
