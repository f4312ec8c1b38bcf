// Drawing a battle's worth of sprites, measured by the wall clock.
//
// What: 3,000 soldiers (48 x 64 art at 64 pixels per unit, half of them mirrored, 2 % flashing)
// with rain (a screen-space particle system) and a night grade (multiply, added light,
// desaturation, vignette), drawn through the render system at 1280 x 720 and 1920 x 1080, with
// SDL's software renderer into a surface and with the accelerated window renderer (Mesa under
// Xvfb: run as `xvfb-run -a -s "-screen 0 1920x1080x24" build/release/bench_render`; without a
// display those cases are skipped). Each frame is waited for (a pixel read back) before the
// clock stops, so a renderer that queues work cannot look faster than it is.
//
// Budget: <= 8 ms a frame with the software renderer at 1280 x 720, within 1.3x of the baseline.
// Baseline, in the same run, interleaved frame by frame: the same frame replayed as raw SDL
// calls prepared beforehand, i.e. one SDL_RenderCopy per sprite from the same textures, unscaled
// at the size it appears on screen, the grade's tints as SDL_RenderFillRect, the rest as the same
// SDL_RenderGeometry. Counters: ms (median frame), baseline_ms, ratio = ms / baseline_ms,
// frames_per_s (wall clock).
//
// Also here: the CPU side alone (null device), and what a resize costs once the art must be
// painted again (BM_RepaintOnResize: frames while the painting threads work, against the same
// repaint done on the main thread).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_device.h"
#include "platform/render/painter.h"
#include "platform/render/render_system.h"
#include "platform/render/screen_grade_volume.h"
#include "platform/render/sdl_render_device.h"
#include "platform/sprite/atlas_scale.h"
#include "platform/sprite/sprite_atlas.h"
#include "platform/sprite/sprite_renderer.h"
#include "units/art/soldier_art.h"

namespace kw {
namespace {

using Clock = std::chrono::steady_clock;

// Appended, not "s" + std::to_string(i): GCC 12 at -O3 warns falsely (-Wrestrict) on the latter.
std::string SpriteName(int i) {
  std::string name = "s";
  name += std::to_string(i);
  return name;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Ten soldiers, as the game paints them: recipes at 64 pixels per unit.
const SpriteAtlas& BenchAtlas() {
  static const SpriteAtlas atlas = [] {
    AtlasBuilder b;
    for (int i = 0; i < 10; ++i) {
      b.Add(SpriteName(i), {48, 64},
            [i](Painter& p) {
              p.FillRoundedRect({8, 16, 32, 40}, 6, Color(0.3f + i * 0.05f, 0.5f, 0.3f));
              p.FillCircle({24, 10}, 8, Color::Hex(0xD9B38C));
              p.Line({4, 30}, {46, 20}, Color::Hex(0x4A3520), 3);
            },
            {{0.5f, 0}, 64, {}});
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

// Rain in screen space and a night grade, as the battle's weather draws them.
void AddEffects(Engine& engine) {
  GameObject& rainObject = engine.CreateObject("Rain");
  ParticleSystem& rain = rainObject.AddComponent<ParticleSystem>();
  ParticleSettings& s = rain.Settings();
  s.space = ParticleSpace::Screen;
  s.emissionRate = 450;
  s.lifetimeMin = 0.7f;
  s.lifetimeMax = 0.9f;
  s.velocityMin = {-3.5f, -17};
  s.velocityMax = {-2.5f, -13};
  s.sizeMin = {0.025f, 0.3f};
  s.sizeMax = {0.035f, 0.5f};
  s.colorStart = Color(0.75f, 0.82f, 0.95f, 0.55f);
  s.colorEnd = Color(0.75f, 0.82f, 0.95f, 0.35f);
  s.emitterOffset = {1.5f, 6.5f};
  s.emitterSize = {22, 0.5f};
  s.alignToVelocity = true;
  rain.SetSquareParticles();
  // Settings come after the component woke: fill the screen with drops as a prewarm would.
  for (int i = 0; i < 30; ++i) rain.Simulate(1.0f / 30);
  rain.SetSortingOrder(50);
  // Frames here are drawn, not run: every one has the same drops.

  auto night = std::make_shared<ScreenGrade>();
  night->multiply = Color(0.55f, 0.62f, 0.85f);
  night->add = Color(0.02f, 0.03f, 0.08f, 1);
  night->desaturation = 0.35f;
  night->vignette = 0.65f;
  night->vignetteRadius = 0.45f;
  engine.CreateObject("Global Volume").AddComponent<ScreenGradeVolume>().SetProfile(night);
}

// Forwards to an SDL device and, when asked, keeps the frame's draws to replay them raw.
class RecordingDevice final : public RenderDevice {
 public:
  explicit RecordingDevice(SdlRenderDevice& inner) : _inner(inner) {}
  struct Draw {
    TextureId texture;
    BlendMode blend;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  void SetRecording(bool on) {
    _recording = on;
    if (on) draws.clear(), graded = false;
  }
  std::vector<Draw> draws;

  PixelSize OutputSize() const override { return _inner.OutputSize(); }
  TextureId CreateTexture(const Image& image, TextureFilter filter) override { return _inner.CreateTexture(image, filter); }
  void UpdateTexture(TextureId t, const Image& image) override { _inner.UpdateTexture(t, image); }
  void UpdateTexture(TextureId t, const Image& pixels, PixelRect region) override {
    _inner.UpdateTexture(t, pixels, region);
  }
  void DestroyTexture(TextureId t) override { _inner.DestroyTexture(t); }
  PixelSize TextureSize(TextureId t) const override { return _inner.TextureSize(t); }
  void BeginFrame(Color clear) override { _inner.BeginFrame(clear); }
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override {
    if (_recording)
      draws.push_back({texture, blend, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    _inner.DrawTriangles(texture, vertices, indices, blend);
  }
  void SetClipRect(std::optional<PixelRect> clip) override { _inner.SetClipRect(clip); }
  void EndFrame() override { _inner.EndFrame(); }
  bool ApplyGrade(const GradePass& pass) override {
    const bool done = _inner.ApplyGrade(pass);
    if (_recording) graded = graded || done;
    return done;
  }
  bool graded = false;  // the recorded frame's grade was done in one pass, not in its draws

 private:
  SdlRenderDevice& _inner;
  bool _recording = false;
};

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
  }
  return SDL_BLENDMODE_BLEND;
}

// A recorded frame as the fewest raw SDL calls, everything worked out beforehand.
class RawFrame {
 public:
  RawFrame(const std::vector<RecordingDevice::Draw>& draws, SdlRenderDevice& device, Color clear) : _clear(clear) {
    for (const auto& d : draws) {
      SDL_Texture* tex = d.texture ? device.NativeTexture(d.texture) : nullptr;
      int w = 0, h = 0;
      if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
      size_t geometryStart = 0;
      auto flushGeometry = [&](size_t end) {
        if (end <= geometryStart) return;
        Step s;
        s.texture = tex ? tex : White(device.Renderer());
        s.blend = ToSdl(d.blend);
        for (size_t i = geometryStart; i < end; ++i) {
          const Vertex& v = d.vertices[static_cast<size_t>(d.indices[i])];
          s.vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
        }
        _steps.push_back(std::move(s));
      };
      for (size_t q = 0; q + 6 <= d.indices.size(); q += 6) {
        const Vertex& a = d.vertices[static_cast<size_t>(d.indices[q])];
        const Vertex& c = d.vertices[static_cast<size_t>(d.indices[q + 2])];
        const Vertex& b = d.vertices[static_cast<size_t>(d.indices[q + 1])];
        const bool aligned = a.position.y == b.position.y && b.position.x == c.position.x && a.uv.y == b.uv.y &&
                             b.uv.x == c.uv.x;
        if (!aligned) continue;
        Step s;
        s.blend = ToSdl(d.blend);
        s.color = a.color;
        const float x0 = std::min(a.position.x, c.position.x), x1 = std::max(a.position.x, c.position.x);
        const float y0 = std::min(a.position.y, c.position.y), y1 = std::max(a.position.y, c.position.y);
        if (!tex) {
          s.fill = true;
          s.dst = {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                   static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
        } else {
          const bool flipped = (b.position.x > a.position.x) != (b.uv.x > a.uv.x);
          s.src = {static_cast<int>(std::lround(std::min(a.uv.x, c.uv.x) * w)),
                   static_cast<int>(std::lround(std::min(a.uv.y, c.uv.y) * h)),
                   static_cast<int>(std::lround(std::fabs(c.uv.x - a.uv.x) * w)),
                   static_cast<int>(std::lround(std::fabs(c.uv.y - a.uv.y) * h))};
          // At the size it appears on screen: the region's own, placed at the nearest pixel.
          s.dst = {static_cast<int>(std::lround((x0 + x1 - s.src.w) * 0.5f)),
                   static_cast<int>(std::lround((y0 + y1 - s.src.h) * 0.5f)), s.src.w, s.src.h};
          s.texture = tex;
          if (flipped) {
            if (SDL_Texture* m = device.NativeTexture(d.texture, true)) {
              s.texture = m;
              s.src.x = w - s.src.x - s.src.w;
            } else {
              s.flip = true;
            }
          }
        }
        flushGeometry(q);
        geometryStart = q + 6;
        _steps.push_back(std::move(s));
      }
      flushGeometry(d.indices.size());
    }
  }

  void Draw(SDL_Renderer* r) const {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Color32(_clear).r, Color32(_clear).g, Color32(_clear).b, 255);
    SDL_RenderClear(r);
    for (const Step& s : _steps) {
      if (s.fill) {
        SDL_SetRenderDrawBlendMode(r, s.blend);
        SDL_SetRenderDrawColor(r, s.color.r, s.color.g, s.color.b, s.color.a);
        SDL_RenderFillRect(r, &s.dst);
      } else if (!s.vertices.empty()) {
        SDL_SetTextureBlendMode(s.texture, s.blend);
        SDL_RenderGeometry(r, s.texture, s.vertices.data(), static_cast<int>(s.vertices.size()), nullptr, 0);
      } else {
        SDL_SetTextureBlendMode(s.texture, s.blend);
        SDL_SetTextureColorMod(s.texture, s.color.r, s.color.g, s.color.b);
        SDL_SetTextureAlphaMod(s.texture, s.color.a);
        if (s.flip) SDL_RenderCopyEx(r, s.texture, &s.src, &s.dst, 0, nullptr, SDL_FLIP_HORIZONTAL);
        else SDL_RenderCopy(r, s.texture, &s.src, &s.dst);
        SDL_SetTextureColorMod(s.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(s.texture, 255);
      }
    }
    SDL_RenderFlush(r);
  }

  // The grade as plain SDL draws: its tints as filled rectangles, its vignette a texture the
  // size of the output blended 1:1.
  void AddGrade(const ScreenGrade& grade, SDL_Renderer* r, PixelSize size) {
    Step multiply;
    multiply.fill = true;
    multiply.blend = SDL_BLENDMODE_MOD;
    multiply.color = Color32(grade.multiply.WithAlpha(1));
    multiply.dst = {0, 0, size.width, size.height};
    _steps.push_back(multiply);
    Step add = multiply;
    add.blend = SDL_BLENDMODE_ADD;
    add.color = Color32(Color(grade.add.r * grade.add.a, grade.add.g * grade.add.a, grade.add.b * grade.add.a, 1));
    _steps.push_back(add);
    std::vector<Uint32> pixels(static_cast<size_t>(size.width) * size.height);
    const Color32 vc(grade.vignetteColor);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        float dx = (x + 0.5f) / size.width * 2 - 1, dy = (y + 0.5f) / size.height * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
        float t = Mathf::Clamp01((d - grade.vignetteRadius) / (1 - grade.vignetteRadius));
        auto a = static_cast<Uint32>(std::lround(t * t * (3 - 2 * t) * grade.vignette * 255));
        pixels[static_cast<size_t>(y) * size.width + x] = (a << 24) | (Uint32(vc.r) << 16) | (Uint32(vc.g) << 8) | vc.b;
      }
    _vignette = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    SDL_UpdateTexture(_vignette, nullptr, pixels.data(), size.width * 4);
    Step vignette;
    vignette.texture = _vignette;
    vignette.color = Color32(255, 255, 255, 255);
    vignette.src = vignette.dst = {0, 0, size.width, size.height};
    _steps.push_back(vignette);
  }
  ~RawFrame() {
    if (_vignette) SDL_DestroyTexture(_vignette);
  }
  RawFrame(const RawFrame&) = delete;
  RawFrame& operator=(const RawFrame&) = delete;

  size_t Steps() const { return _steps.size(); }

 private:
  struct Step {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Color32 color;
    bool fill = false, flip = false;
    SDL_Rect src{}, dst{};
    std::vector<SDL_Vertex> vertices;
  };
  static SDL_Texture* White(SDL_Renderer* r) {
    static std::map<SDL_Renderer*, SDL_Texture*> whites;
    SDL_Texture*& t = whites[r];
    if (!t) {
      t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
      Uint32 px = 0xFFFFFFFF;
      SDL_UpdateTexture(t, nullptr, &px, 4);
    }
    return t;
  }
  Color _clear;
  std::vector<Step> _steps;
  SDL_Texture* _vignette = nullptr;
};

// Reads one pixel back, which waits until the frame is really drawn.
void WaitForFrame(SdlRenderDevice& device) {
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(device.Renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  benchmark::DoNotOptimize(px);
}

enum Renderer { kSoftware = 0, kAccelerated = 1 };

// The battle frame and its raw baseline, frame by frame in turn.
void BM_BattleFrame(benchmark::State& state) {
  const PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  const bool accelerated = state.range(2) == kAccelerated;
  const bool effects = state.range(3) != 0;
  std::unique_ptr<SdlRenderDevice> sdl;
  if (accelerated) {
    std::string error;
    // Through the renderer itself, what the raw calls are measured against.
    auto window = SdlWindowDevice::Open("bench_render", size, false, &error, WindowDrawing::Renderer);
    if (!window && SDL_getenv("DISPLAY")) {
      SDL_Delay(200);  // a virtual display now and then refuses a connection: once more
      window = SdlWindowDevice::Open("bench_render", size, false, &error, WindowDrawing::Renderer);
    }
    if (!window) {
      state.SkipWithError(("no window: " + error).c_str());
      for (auto _ : state) {}
      return;
    }
    state.SetLabel(window->RendererName());
    sdl = std::move(window);
  } else {
    sdl = std::make_unique<SdlSurfaceDevice>(size);
    state.SetLabel("software");
  }
  RecordingDevice device(*sdl);
  Engine engine;
  Populate(engine, 3000);
  if (effects) AddEffects(engine);
  RenderSystem& renderer = engine.System<RenderSystem>();
  renderer.SetDevice(&device);
  renderer.DrawFrame();  // paints the art, uploads the pages and the flash copies
  device.SetRecording(true);
  renderer.DrawFrame();
  device.SetRecording(false);
  const ScreenGrade* grade = renderer.ActiveGrade();
  const float desaturation = grade ? grade->desaturation : 0;
  RawFrame raw(device.draws, *sdl, Desaturate(renderer.MainCamera()->BackgroundColor(), desaturation));
  // Where the device grades in one pass of its own, the baseline grades the plain SDL way.
  if (grade && device.graded) raw.AddGrade(*grade, sdl->Renderer(), size);

  std::vector<double> ours, baseline;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    renderer.DrawFrame();
    WaitForFrame(*sdl);
    const auto t1 = Clock::now();
    raw.Draw(sdl->Renderer());
    if (accelerated) SDL_RenderPresent(sdl->Renderer());
    WaitForFrame(*sdl);
    const auto t2 = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    ours.push_back(Ms(t1 - t0));
    baseline.push_back(Ms(t2 - t1));
  }
  const double ms = Median(ours), base = Median(baseline);
  state.counters["ms"] = ms;
  state.counters["baseline_ms"] = base;
  state.counters["ratio"] = base > 0 ? ms / base : 0;
  state.counters["frames_per_s"] = ms > 0 ? 1000 / ms : 0;
  state.counters["draw_calls"] = sdl->FrameStats().drawCalls;
  state.counters["raw_calls"] = static_cast<double>(raw.Steps());
  renderer.SetDevice(nullptr);
}
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"w", "h", "accelerated", "effects"})
    ->Args({1280, 720, kSoftware, 1})
    ->Args({1920, 1080, kSoftware, 1})
    ->Args({1280, 720, kAccelerated, 1})
    ->Args({1920, 1080, kAccelerated, 1})
    ->Args({1280, 720, kSoftware, 0})  // the sprites alone
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The CPU side alone: submitting, sorting and batching into a device that draws nothing.
void BM_SpritesSubmitOnly(benchmark::State& state) {
  Engine engine;
  Populate(engine, static_cast<int>(state.range(0)));
  NullRenderDevice device({1280, 720});
  engine.System<RenderSystem>().SetDevice(&device);
  for (auto _ : state) engine.System<RenderSystem>().DrawFrame();
  state.counters["draw_calls"] = device.FrameStats().drawCalls;
  engine.System<RenderSystem>().SetDevice(nullptr);
}
BENCHMARK(BM_SpritesSubmitOnly)->Arg(3000)->Unit(benchmark::kMillisecond);

// A change of scale with a battle's soldiers on screen: every frame of two armies' clips drawn
// at 72 pixels per unit (720p), then at 108 (1080p), on SDL's software renderer at 1920 x 1080
// (the camera's size changes, which asks the same repaint as a resize). Frames are drawn
// throughout, as the window does, until every atlas is repainted and in place: the worst and
// the mean of those frames, against a frame once settled; how long until done; the painting
// threads' time; and the same repaint done on the main thread, the stall it would be.
void BM_RepaintOnResize(benchmark::State& state) {
  std::vector<Sprite> frames;
  for (const char* country : {"aldmark", "ostvald"})
    for (const std::string& kind : SoldierArtKinds())
      for (const auto& s : SoldierAnimations(country, kind)->States())
        for (const Sprite& f : s.clip->frames) frames.push_back(f);
  Engine engine;
  Camera& camera = engine.CreateObject("Main Camera").AddComponent<Camera>();
  for (size_t i = 0; i < frames.size(); ++i) {
    GameObject& go = engine.CreateObject("soldier");
    go.transform().SetPosition({static_cast<float>(i % 17) - 8, static_cast<float>(i / 17 % 8) - 4, 0});
    go.AddComponent<SpriteRenderer>().SetSprite(frames[i]);
  }
  SdlSurfaceDevice device({1920, 1080});
  RenderSystem& renderer = engine.System<RenderSystem>();
  renderer.SetDevice(&device);
  auto frame = [&] {
    const auto t0 = Clock::now();
    renderer.DrawFrame();
    return Ms(Clock::now() - t0);
  };
  std::vector<double> first, worst, mean, settled, done, painting, mainThread;
  for (auto _ : state) {
    AtlasScale::SetBackgroundRepaint(false);
    camera.SetOrthographicSize(7.5f);  // 72 pixels per unit
    frame();
    frame();

    AtlasScale::SetBackgroundRepaint(true);
    camera.SetOrthographicSize(5);  // 108
    const double paintMs = AtlasScale::Statistics().paintMs;
    const auto start = Clock::now();
    double worstMs = 0, sum = 0;
    int count = 0;
    do {
      const double ms = frame();
      if (count == 0) first.push_back(ms);  // every sprite still the old size, stretched
      worstMs = std::max(worstMs, ms);
      sum += ms;
      ++count;
    } while (AtlasScale::RepaintsPending() > 0 && Ms(Clock::now() - start) < 10000);
    done.push_back(Ms(Clock::now() - start));
    worst.push_back(worstMs);
    mean.push_back(sum / count);
    painting.push_back(AtlasScale::Statistics().paintMs - paintMs);
    frame();
    settled.push_back(frame());

    // The same repaint on the main thread.
    AtlasScale::SetBackgroundRepaint(false);
    camera.SetOrthographicSize(7.5f);
    frame();
    camera.SetOrthographicSize(5);
    mainThread.push_back(frame());
    state.SetIterationTime(done.back() / 1000);
  }
  state.counters["pictures"] = static_cast<double>(frames.size());
  state.counters["first_frame_ms"] = Median(first);
  state.counters["worst_frame_ms"] = Median(worst);
  state.counters["mean_frame_ms"] = Median(mean);
  state.counters["settled_frame_ms"] = Median(settled);
  state.counters["until_done_ms"] = Median(done);
  state.counters["painting_ms"] = Median(painting);
  state.counters["on_main_thread_ms"] = Median(mainThread);
  renderer.SetDevice(nullptr);
}
BENCHMARK(BM_RepaintOnResize)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kw
